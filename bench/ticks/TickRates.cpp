/*
 * Alternates one-second turns of a framework timer and of the caller's bare loop, sums each side's
 * ticks over all turns and turns the sums into the rates that go to the printed line and the table
 * rows.
 */
#include "TickRates.h"

#include "Application.h"
#include "BenchRow.h"
#include "Timer.h"

#include <cstdio>

using namespace orvex;

namespace tick_rates {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kTurns = 4;

long FrameworkTicks()
{
    long ticks = 0;
    TTimer timer(nullptr);
    timer.SetInterval(10);
    timer.OnTimer = [&ticks](TObject*) { ++ticks; };
    timer.SetEnabled(true);
    const auto end = Clock::now() + kTurn;
    while (Clock::now() < end)
        Application.HandleMessage(100);
    return ticks;
}

}  // namespace

void Report(const std::string& prefix, const char* bareName, long (*bareTicks)())
{
    long ours = 0;
    long bare = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        ours += FrameworkTicks();
        bare += bareTicks();
    }
    // Four turns of 1000 ms make 4.0 s, so 396 ticks in all give 99.0 ticks/s.
    const double seconds = std::chrono::duration<double>(kTurn).count() * kTurns;
    std::printf("10 ms timer over %.0f s each: TTimer %.1f ticks/s, %s %.1f ticks/s\n", seconds, ours / seconds,
                bareName, bare / seconds);
    PrintBenchRow((prefix + "10 ms TTimer tick rate (higher is better)").c_str(), ours / seconds, bareName,
                  bare / seconds, "ticks/s");
    // The nominal 100 is 1000 ms / 10 ms and must follow the interval set in FrameworkTicks.
    PrintBenchRow((prefix + "10 ms TTimer tick rate against nominal (higher is better)").c_str(), ours / seconds,
                  "nominal", 100.0, "ticks/s");
}

}  // namespace tick_rates
