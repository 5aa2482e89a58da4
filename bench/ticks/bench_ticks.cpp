// The tick rate of a 10 ms TTimer through the application's message loop,
// beside a bare SDL loop that waits for the same deadlines the same way
// (a late tick fires once and the next deadline is a whole interval on).
// The two take turns, so that a change of the machine's load falls on both.
#include "Application.h"
#include "BenchRow.h"
#include "Timer.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

using namespace orvex;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kInterval = std::chrono::milliseconds(10);
constexpr auto kTurn = std::chrono::milliseconds(1000);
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

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(left);
}

long BareTicks()
{
    long ticks = 0;
    auto deadline = Clock::now() + kInterval;
    const auto end = Clock::now() + kTurn;
    while (Clock::now() < end) {
        SDL_Event event;
        SDL_WaitEventTimeout(&event, MillisecondsUntil(deadline));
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

}  // namespace

int main()
{
    Application.Initialize();
    long ours = 0;
    long bare = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        ours += FrameworkTicks();
        bare += BareTicks();
    }
    const double seconds = std::chrono::duration<double>(kTurn).count() * kTurns;
    std::printf("10 ms timer over %.0f s each: TTimer %.1f ticks/s, bare SDL loop %.1f ticks/s\n", seconds,
                ours / seconds, bare / seconds);
    PrintBenchRow("10 ms TTimer tick rate (higher is better)", ours / seconds, "bare SDL deadline loop",
                  bare / seconds, "ticks/s");
    PrintBenchRow("10 ms TTimer tick rate against nominal (higher is better)", ours / seconds, "nominal", 100.0, "ticks/s");
    Application.Finalize();
    return 0;
}
