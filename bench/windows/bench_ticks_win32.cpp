// Under Windows (wine here): the tick rate of a 10 ms TTimer beside a bare
// Win32 loop that waits for the same deadlines on a high-resolution
// waitable timer in MsgWaitForMultipleObjectsEx.
#include <windows.h>

#include "Application.h"
#include "TickRates.h"

namespace {

using Clock = std::chrono::steady_clock;
// Missing from mingw-w64 10's headers; Windows 10 1803 and later know it.
constexpr DWORD kHighResolution = 0x2;

HANDLE timer = nullptr;

HANDLE WaitableTimer()
{
    HANDLE made = CreateWaitableTimerExW(nullptr, nullptr, kHighResolution, TIMER_ALL_ACCESS);
    return made ? made : CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

void Arm(Clock::duration wait)
{
    LARGE_INTEGER due;
    due.QuadPart = -std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count() / 100;
    if (due.QuadPart == 0)
        due.QuadPart = -1;
    SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
}

long BareTicks()
{
    return tick_rates::CountBareTicks([](Clock::time_point deadline) {
        Arm(deadline - Clock::now());
        MsgWaitForMultipleObjectsEx(1, &timer, 100, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    });
}

}  // namespace

int main()
{
    orvex::Application.Initialize();
    timer = WaitableTimer();
    tick_rates::Report("Windows (wine): ", "bare Win32 waitable-timer loop", BareTicks);
    CloseHandle(timer);
    orvex::Application.Finalize();
    return 0;
}
