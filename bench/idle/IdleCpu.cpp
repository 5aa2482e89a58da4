#include "IdleCpu.h"

#include "Application.h"
#include "RunOnce.h"
#include "Timer.h"

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>

using namespace orvex;

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSecondsUsed()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Percent of the wall time that the process spent on a processor while
// wait() ran.
template <typename Wait>
double CpuPercentWhile(Wait wait)
{
    const double cpuBefore = ProcessCpuSecondsUsed();
    const Clock::time_point wallBefore = Clock::now();
    wait();
    const double cpu = ProcessCpuSecondsUsed() - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    return 100.0 * cpu / wall;
}

// Application.Run with OnIdle unset; the one tick that ends it is the only
// thing that happens.
void RunQuietly(double seconds)
{
    TTimer end(nullptr);
    end.SetInterval(unsigned(seconds * 1000));
    end.OnTimer = [](TObject*) { Application.Terminate(); };
    end.SetEnabled(true);
    RunUntilTerminated();
}

// SDL's own wait, until the round's time is spent.
void WaitBare(double seconds)
{
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - now).count();
        SDL_Event event;
        SDL_WaitEventTimeout(&event, int(left));
    }
}

}  // namespace

IdleRounds MeasureIdleInTurn(int rounds, double roundSeconds)
{
    IdleRounds figures;
    const auto ours = [&] { figures.ours.push_back(CpuPercentWhile([&] { RunQuietly(roundSeconds); })); };
    const auto bare = [&] { figures.bare.push_back(CpuPercentWhile([&] { WaitBare(roundSeconds); })); };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours();
            bare();
        } else {
            bare();
            ours();
        }
    }
    return figures;
}
