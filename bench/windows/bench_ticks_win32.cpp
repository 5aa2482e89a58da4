// Under Windows (wine here): the tick rate of a 10 ms TTimer through the
// application's message loop, beside a bare Win32 loop that waits for the
// same deadlines on a high-resolution waitable timer in
// MsgWaitForMultipleObjectsEx (a late tick fires once and the next deadline
// is a whole interval on). The two take turns.
#include "Application.h"
#include "BenchRow.h"
#include "Timer.h"

#include <windows.h>

#include <chrono>
#include <cstdio>

using namespace orvex;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kInterval = std::chrono::milliseconds(10);
constexpr auto kTurn = std::chrono::milliseconds(1000);
constexpr int kTurns = 4;
// Missing from mingw-w64 10's headers; Windows 10 1803 and later know it.
constexpr DWORD kHighResolution = 0x2;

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

HANDLE WaitableTimer()
{
    HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
    return timer ? timer : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

void Arm(HANDLE timer, Clock::duration wait)
{
    LARGE_INTEGER due;
    due.QuadPart = -std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count() / 100;
    if (due.QuadPart == 0)
        due.QuadPart = -1;
    SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
}

long BareTicks(HANDLE timer)
{
    long ticks = 0;
    auto deadline = Clock::now() + kInterval;
    const auto end = Clock::now() + kTurn;
    while (Clock::now() < end) {
        Arm(timer, deadline - Clock::now());
        MsgWaitForMultipleObjectsEx(1, &timer, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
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
    HANDLE timer = WaitableTimer();
    long ours = 0;
    long bare = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
        ours += FrameworkTicks();
        bare += BareTicks(timer);
    }
    CloseHandle(timer);
    const double seconds = std::chrono::duration<double>(kTurn).count() * kTurns;
    std::printf("10 ms timer over %.0f s each: TTimer %.1f ticks/s, bare Win32 loop %.1f ticks/s\n", seconds,
                ours / seconds, bare / seconds);
    PrintBenchRow("Windows (wine): 10 ms TTimer tick rate (higher is better)", ours / seconds,
                  "bare Win32 waitable-timer loop", bare / seconds, "ticks/s");
    PrintBenchRow("Windows (wine): 10 ms TTimer tick rate against nominal (higher is better)", ours / seconds,
                  "nominal", 100.0, "ticks/s");
    Application.Finalize();
    return 0;
}
