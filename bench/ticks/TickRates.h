// The tick rate of a 10 ms TTimer through the application's message loop,
// beside a bare loop of the window system's own that waits for the same
// deadlines the same way (a late tick fires once and the next deadline is a
// whole interval on). The two take turns, so that a change of the
// machine's load falls on both.
#pragma once

#include <chrono>
#include <string>

namespace tick_rates {

constexpr auto kInterval = std::chrono::milliseconds(10);
constexpr auto kTurn = std::chrono::milliseconds(1000);

// Runs the turns and prints the figures and the table's rows, their names
// after the prefix; `bareTicks` counts the bare loop's ticks over one turn.
void Report(const std::string& prefix, const char* bareName, long (*bareTicks)());

// The bare loop's ticks over one turn, waiting with waitUntil(deadline)
// for the next deadline (or less: a wait that ends early is taken up
// again).
template <class WaitUntil>
long CountBareTicks(WaitUntil waitUntil)
{
    using Clock = std::chrono::steady_clock;
    long ticks = 0;
    auto deadline = Clock::now() + kInterval;
    const auto end = Clock::now() + kTurn;
    while (Clock::now() < end) {
        waitUntil(deadline);
        const auto now = Clock::now();
        if (now < deadline)
            continue;
        ++ticks;
        deadline += kInterval;
        if (deadline <= now)
            deadline = now + kInterval;
    }
    return ticks;
}

}  // namespace tick_rates
