// The live timers, so that the event loop knows how long it may wait.
#pragma once

#include "Timer.h"

#include <optional>
#include <vector>

namespace orvex {

class TimerList {
public:
    static TimerList& Instance();

    void Add(TTimer* timer);
    void Remove(TTimer* timer);

    // The earliest deadline of an armed timer, if any.
    std::optional<TTimer::Clock::time_point> NextDeadline() const;

    // Fires every timer that is due now, each once.
    void FireDue();

private:
    std::vector<TTimer*> timers_;
};

}  // namespace orvex
