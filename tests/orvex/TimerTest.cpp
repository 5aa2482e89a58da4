#include "TestForm.h"

#include "Application.h"
#include "Timer.h"
#include "TimerSchedule.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace orvex;

namespace {

using namespace std::chrono_literals;
using Clock = TTimer::Clock;

TEST(Timer, ALateTickFiresOnceAndDropsTheMissedIntervals)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    int ticks = 0;
    timer.OnTimer = [&ticks](TObject*) { ++ticks; };
    const Clock::time_point late = TimerSchedule::Deadline(timer) + 50ms;
    ASSERT_TRUE(TimerSchedule::Due(timer, late));
    TimerSchedule::Fire(timer, late);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(TimerSchedule::Due(timer, late));
    EXPECT_FALSE(TimerSchedule::Due(timer, late + 9ms));
    EXPECT_TRUE(TimerSchedule::Due(timer, late + 10ms));
    // A tick on time keeps the rhythm of the deadlines.
    TimerSchedule::Fire(timer, late + 12ms);
    EXPECT_EQ(TimerSchedule::Deadline(timer), late + 20ms);
}

TEST(Timer, DisabledOrWithoutIntervalNeverDue)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    const Clock::time_point later = TimerSchedule::Deadline(timer) + 1h;
    timer.SetEnabled(false);
    EXPECT_FALSE(TimerSchedule::Due(timer, later));
    timer.SetEnabled(true);
    timer.SetInterval(0);
    EXPECT_FALSE(TimerSchedule::Due(timer, later));
}

TEST(Timer, AHandlerThatBlocksGetsOneLateTickNotACatchUp)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    std::vector<Clock::time_point> starts;
    std::vector<Clock::time_point> nextDeadlines;
    timer.OnTimer = [&](TObject*) {
        starts.push_back(Clock::now());
        nextDeadlines.push_back(TimerSchedule::Deadline(timer));
        if (starts.size() == 1)
            std::this_thread::sleep_for(50ms);
    };
    for (int round = 0; round < 100000 && starts.size() < 3; ++round)
        Application.HandleMessage(1000);
    ASSERT_EQ(starts.size(), 3u);
    // The late tick came after the block; the next one is a whole interval
    // after that, not at the deadlines missed while blocked.
    EXPECT_GE(starts[1], starts[0] + 50ms);
    EXPECT_GE(nextDeadlines[1], starts[0] + 60ms);
    EXPECT_GE(starts[2], nextDeadlines[1]);
}

TEST_F(OrvexTest, TicksComeBetweenTheMessagesOfAFlood)
{
    TTimer timer(nullptr);
    timer.SetInterval(10);
    int ticks = 0;
    int waitingAtTick = -1;
    timer.OnTimer = [&](TObject*) {
        ++ticks;
        waitingAtTick = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION);
    };
    // Alternating buttons, so that no two moves make one.
    for (int i = 0; i < 100; ++i)
        PushMotion(*form, i % 2 ? SDL_BUTTON_MMASK : 0, i, i);
    std::this_thread::sleep_for(15ms);
    Application.HandleMessage(0);
    EXPECT_EQ(ticks, 1);
    // The rest of the flood was still waiting: real events may add to it.
    EXPECT_GE(waitingAtTick, 99);
    PumpEvents();
}

}  // namespace
