/*
 * Each timer stays in the shared TimerList for its lifetime and holds a deadline, which Due tests
 * and Fire advances.
 */
#include "Timer.h"

#include "TimerList.h"
#include "Trace.h"

namespace orvex {

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    TimerList::Instance().Add(this);
    Restart();
}

TTimer::~TTimer()
{
    TraceStep("FreeTimer");
    TimerList::Instance().Remove(this);
}

void TTimer::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Restart();
}

void TTimer::SetInterval(unsigned milliseconds)
{
    if (milliseconds == interval_)
        return;
    interval_ = milliseconds;
    Restart();
}

bool TTimer::Due(Clock::time_point now) const { return Armed() && deadline_ <= now; }

void TTimer::Fire(Clock::time_point now)
{
    const auto interval = std::chrono::milliseconds(interval_);
    // Stepping from the old deadline keeps lateness from adding up; missed ticks are dropped:
    // interval 100, deadline 1000, now 1250 gives 1350.
    deadline_ += interval;
    if (deadline_ <= now)
        deadline_ = now + interval;
    // Runs last, so a SetInterval made by the handler is not overwritten.
    if (OnTimer)
        OnTimer(this);
}

void TTimer::Restart() { deadline_ = Clock::now() + std::chrono::milliseconds(interval_); }

}  // namespace orvex
