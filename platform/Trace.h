// A test hook that sees the platform steps whose order matters (context
// and device-context release, the quit message, timers freed, the swap of
// a finished frame, the window system stopped) as they run.
#pragma once

#include <functional>
#include <string>

namespace orvex {

using TraceObserver = std::function<void(const std::string& step)>;

// Replaces the observer (empty to stop watching) and returns the previous one.
TraceObserver SetTraceObserver(TraceObserver observer);
void TraceStep(const std::string& step);

}  // namespace orvex
