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

}  // namespace
