// Application.OnIdle as Run calls it: left not done, again at once with
// no message to wake the loop, the frames drawn there; timer ticks and
// input still come between the calls; done, the loop sleeps until the
// next message; unset, it sleeps outright.
#include "TestForm.h"

#include "Application.h"
#include "Timer.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

using namespace orvex;

namespace {

class IdleLoop : public OrvexTest {
protected:
    void TearDown() override
    {
        Application.OnIdle = nullptr;
        // Run leaves the application told to end, and so does the form's
        // going: the next test's Run must start afresh.
        OrvexTest::TearDown();
        Application.Initialize();
    }

    // Ends Run after the timer's count-th tick.
    void EndAfterTicks(TTimer& timer, unsigned intervalMs, int count)
    {
        timer.SetInterval(intervalMs);
        timer.OnTimer = [this, count](TObject*) {
            if (++ticks == count)
                Application.Terminate();
        };
        timer.SetEnabled(true);
    }

    int ticks = 0;
    int idles = 0;
};

TEST_F(IdleLoop, NotDoneIsCalledAgainAtOnceAndDrawsTheFrames)
{
    // No timer and no input: a loop that waited would never come back.
    Application.OnIdle = [this](TObject* sender, bool& done) {
        EXPECT_EQ(sender, &Application);
        EXPECT_TRUE(done);
        form->RenderFrame();
        done = false;
        if (++idles == 100)
            Application.Terminate();
    };
    Application.Run();
    EXPECT_EQ(idles, 100);
    EXPECT_EQ(form->frames, 100);
}

TEST_F(IdleLoop, TimersTickAndInputComesWhileItRuns)
{
    TTimer timer(nullptr);
    EndAfterTicks(timer, 10, 3);
    Application.OnIdle = [this](TObject*, bool& done) {
        form->RenderFrame();
        done = false;
        ++idles;
    };
    // Queued input where the window system takes it (headless); SDL's and
    // Windows' come from the user alone.
    const bool queued = form->QueueMessage(WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned>(-WHEEL_DELTA)), 0);
    const float r = form->R;
    Application.Run();
    EXPECT_EQ(ticks, 3);
    EXPECT_GT(idles, 0);
    if (queued) {
        EXPECT_LT(form->R, r);
    }
}

TEST_F(IdleLoop, DoneWaitsForTheNextMessage)
{
    TTimer timer(nullptr);
    EndAfterTicks(timer, 20, 10);
    Application.OnIdle = [this](TObject*, bool&) { ++idles; };
    Application.Run();
    EXPECT_EQ(ticks, 10);
    // Once after each wake-up (a tick, a paint the window system sends),
    // never in a busy loop, which would call it thousands of times.
    EXPECT_GE(idles, 1);
    EXPECT_LE(idles, 40);
}

TEST_F(IdleLoop, AHandlerThatThrowsShowsItsBoxAndTheLoopWaits)
{
    TTimer timer(nullptr);
    EndAfterTicks(timer, 20, 3);
    Application.OnIdle = [this](TObject*, bool& done) {
        done = false;
        ++idles;
        throw std::runtime_error("klatka nie wyszła");
    };
    Application.Run();
    EXPECT_EQ(ticks, 3);
    ASSERT_FALSE(dialogs.records.empty());
    EXPECT_EQ(dialogs.records.front().text, "klatka nie wyszła");
    // A box a wake-up, not a box a frame.
    EXPECT_EQ(static_cast<int>(dialogs.records.size()), idles);
    EXPECT_LE(idles, 20);
}

TEST_F(IdleLoop, UnsetTheQuietLoopUsesNoProcessorTime)
{
#ifdef _WIN32
    GTEST_SKIP() << "std::clock counts the wall's time on Windows";
#else
    TTimer timer(nullptr);
    EndAfterTicks(timer, 100, 4);
    const std::clock_t cpuBefore = std::clock();
    const auto wallBefore = std::chrono::steady_clock::now();
    Application.Run();
    const double cpu = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
    EXPECT_EQ(ticks, 4);
    // A generous bound: a busy loop would take the whole of the time.
    EXPECT_LT(cpu, 0.05 * wall) << cpu << " s of processor time in " << wall << " s";
#endif
}

}  // namespace
