// The loop sleeps on the tick timer until the next deadline: with nothing
// else to wake it, ticks still come. No rates are asserted here (that is
// the benchmarks' work).
#include "Win32TestSupport.h"

#include "Application.h"
#include "Timer.h"

namespace {

TEST(Win32Ticks, WaitingWithoutLimitEndsAtEachTick)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(10);
    // Each wait can end only at a deadline: no message comes meanwhile.
    for (int wait = 0; wait < 200 && ticks < 5; ++wait)
        Application.HandleMessage(-1);
    EXPECT_EQ(ticks, 5);
}

TEST(Win32Ticks, LateTimerFiresOnce)
{
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(10);
    Sleep(80);
    Application.ProcessMessages();
    EXPECT_EQ(ticks, 1);
}

TEST(Win32Ticks, WaitWithALimitEndsWithoutATimer)
{
    EXPECT_FALSE(Application.HandleMessage(30));
}


// While Windows runs its own loop for a window moved or sized with the
// mouse, the program's loop does not run; the ticks still come.
TEST(Win32Ticks, TicksComeInWindowsOwnSizingLoop)
{
    RecordingForm form(nullptr);
    const ::HWND hwnd = Win32Window(form);
    form.Show();
    TTimer timer(nullptr);
    int ticks = 0;
    timer.OnTimer = [&](TObject*) { ++ticks; };
    timer.SetInterval(10);
    SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    // What a modal loop of Windows does: take and dispatch. A thread timer
    // of the test's own ends the loop when no tick comes.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 100, nullptr);
    MSG message;
    int beats = 0;
    while (ticks < 3 && beats < 20 && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == WM_TIMER)
            ++beats;
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, watchdog);
    SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
