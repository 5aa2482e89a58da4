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

}  // namespace tick_rates
