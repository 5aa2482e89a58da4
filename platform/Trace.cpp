#include "Trace.h"

#include <utility>

namespace orvex {

namespace {
TraceObserver& Observer()
{
    // Never destroyed: teardown steps run during static destruction too.
    static auto* observer = new TraceObserver;
    return *observer;
}
}  // namespace

TraceObserver SetTraceObserver(TraceObserver observer) { return std::exchange(Observer(), std::move(observer)); }

void TraceStep(const std::string& step)
{
    if (Observer())
        Observer()(step);
}

}  // namespace orvex
