// The loop sleeps on the tick timer until the next deadline: with nothing
// else to wake it, ticks still come, and each at its deadline. No rates are
// asserted here (that is the benchmarks' work).
#include "Win32TestSupport.h"

#include "Application.h"
#include "Timer.h"
#include "TimerSchedule.h"

#include <algorithm>
#include <chrono>

namespace {

using Clock = TTimer::Clock;
using std::chrono::milliseconds;

// Counts the timer's ticks and keeps the least time past its deadline at
// which one ran. The least of several, not each: a busy machine makes some
// ticks late, while a wait that lasts ten times the time left to the
// deadline makes every tick late by nine intervals.
class TickLateness {
public:
    explicit TickLateness(TTimer& timer) : timer_(timer), due_(TimerSchedule::Deadline(timer))
    {
        timer.OnTimer = [this](TObject*) { Tick(); };
    }

    int ticks = 0;
    Clock::duration least = Clock::duration::max();

private:
    void Tick()
    {
        least = std::min(least, Clock::now() - due_);
        ++ticks;
        // The tick has moved the deadline on already.
        due_ = TimerSchedule::Deadline(timer_);
    }

    TTimer& timer_;
    Clock::time_point due_;
};

// A tick within three intervals of its deadline: the margin holds a timer
// of Windows' coarse 15.6 ms steps and a busy machine, not a wait ten times
// too long.
constexpr int kInterval = 20;
constexpr milliseconds kLateLimit{3 * kInterval};

TEST(Win32Ticks, EachWaitEndsAtItsDeadline)
{
    TTimer timer(nullptr);
    timer.SetInterval(kInterval);
    TickLateness lateness(timer);
    for (int wait = 0; wait < 200 && lateness.ticks < 5; ++wait)
        Application.HandleMessage(-1);
    ASSERT_EQ(lateness.ticks, 5);
    EXPECT_LT(lateness.least, kLateLimit) << std::chrono::duration_cast<milliseconds>(lateness.least).count()
                                          << " ms late at best";
}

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
    timer.SetInterval(kInterval);
    TickLateness lateness(timer);
    SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    // What a modal loop of Windows does: take and dispatch. A thread timer
    // of the test's own ends the loop when no tick comes.
    const UINT_PTR watchdog = SetTimer(nullptr, 0, 100, nullptr);
    MSG message;
    int beats = 0;
    while (lateness.ticks < 3 && beats < 20 && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!message.hwnd && message.message == WM_TIMER)
            ++beats;
        DispatchMessageW(&message);
    }
    KillTimer(nullptr, watchdog);
    SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
    ASSERT_EQ(lateness.ticks, 3);
    EXPECT_LT(lateness.least, kLateLimit) << std::chrono::duration_cast<milliseconds>(lateness.least).count()
                                          << " ms late at best";
}

}  // namespace
