#include "TickTimer.h"

#include <chrono>

// Not in every mingw-w64's headers yet.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace orvex {

namespace {

HANDLE timer = nullptr;

using Hundreds = std::chrono::duration<LONGLONG, std::ratio<1, 10000000>>;

}  // namespace

bool StartTickTimer()
{
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (!timer)
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    return timer != nullptr;
}

void StopTickTimer()
{
    if (timer)
        CloseHandle(timer);
    timer = nullptr;
}

HANDLE ArmTickTimer(TTimer::Clock::time_point when)
{
    if (!timer)
        return nullptr;
    // Relative (negative), in 100 ns steps: the loop's clock and Windows'
    // clock need not share an origin. Never earlier than asked.
    const auto left = std::chrono::ceil<Hundreds>(when - TTimer::Clock::now()).count();
    LARGE_INTEGER due;
    due.QuadPart = -(left > 0 ? left : 0);
    if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        return nullptr;
    return timer;
}

}  // namespace orvex
