// A timer's schedule as the event loop reads and advances it, and as the
// tests drive it with time points of their own. Internal: not installed.
#pragma once

#include "Timer.h"

namespace orvex {

struct TimerSchedule {
    using TimePoint = TTimer::Clock::time_point;

    // Enabled with a positive interval.
    static bool Armed(const TTimer& timer) { return timer.Armed(); }
    // The next tick time of an armed timer.
    static TimePoint Deadline(const TTimer& timer) { return timer.deadline_; }
    // Armed, and its deadline has come.
    static bool Due(const TTimer& timer, TimePoint now) { return timer.Due(now); }
    // Runs OnTimer once and moves the deadline on by one interval, or to a
    // whole interval after now when the timer has fallen behind.
    static void Fire(TTimer& timer, TimePoint now) { timer.Fire(now); }
};

}  // namespace orvex
