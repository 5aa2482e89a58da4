// The frame's timing as a form reads it, on a clock the test moves: the
// last frame's length and the frames of the last second.
#include "FrameTiming.h"
#include "TestForm.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// A clock that moves on by a set step each time it is read.
struct SteppingClock {
    static FrameClock::time_point now;
    static FrameClock::duration step;
    static FrameClock::time_point Read()
    {
        const FrameClock::time_point reading = now;
        now += step;
        return reading;
    }
};
FrameClock::time_point SteppingClock::now{};
FrameClock::duration SteppingClock::step{};

class FrameTimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SteppingClock::now = FrameClock::time_point{} + 1h;
        SteppingClock::step = 0ms;
        SetFrameClock(&SteppingClock::Read);
        form = MakeShownForm<TestForm>();
        SettleEvents();
    }
    void TearDown() override
    {
        form.reset();
        SetFrameClock(nullptr);
    }

    DialogRecorder dialogs;
    std::unique_ptr<TestForm> form;
};

// RenderFrame reads the clock at its start and after its swap: with a step
// of 3 ms a frame lasts 3 ms, whatever the real machine took.
TEST_F(FrameTimingTest, LastFrameIsFromTheStartToTheSwap)
{
    SteppingClock::step = 3ms;
    form->RenderFrame();
    EXPECT_DOUBLE_EQ(form->FrameTime(), 3.0);
    SteppingClock::step = 250us;
    form->RenderFrame();
    EXPECT_DOUBLE_EQ(form->FrameTime(), 0.25);
}

// In the overlay the figures are those of the frames before it.
TEST_F(FrameTimingTest, TheOverlaySeesTheFramesBeforeIt)
{
    SteppingClock::step = 2ms;
    form->RenderFrame();
    double seen = -1.0;
    form->overlay = [&] { seen = form->FrameTime(); };
    SteppingClock::step = 5ms;
    form->RenderFrame();
    EXPECT_DOUBLE_EQ(seen, 2.0);
    EXPECT_DOUBLE_EQ(form->FrameTime(), 5.0);
}

TEST_F(FrameTimingTest, FramesOfTheLastSecondOnly)
{
    SteppingClock::now += 5s;  // past the frames of showing the form
    EXPECT_EQ(form->FramesPerSecond(), 0);
    SteppingClock::step = 1ms;
    for (int frame = 0; frame < 30; ++frame)
        form->RenderFrame();
    EXPECT_EQ(form->FramesPerSecond(), 30);

    // Ten frames 100 ms apart: the second up to the last one holds them all
    // and the thirty before them no more.
    SteppingClock::step = 0ms;
    for (int frame = 0; frame < 10; ++frame) {
        SteppingClock::now += 100ms;
        form->RenderFrame();
    }
    EXPECT_EQ(form->FramesPerSecond(), 10);
    SteppingClock::now += 950ms;
    EXPECT_EQ(form->FramesPerSecond(), 1);
    SteppingClock::now += 1s;
    EXPECT_EQ(form->FramesPerSecond(), 0);
}

// A frame whose scene throws is no frame: it is neither timed nor counted.
TEST_F(FrameTimingTest, AFrameThatThrowsIsNotCounted)
{
    SteppingClock::now += 5s;
    SteppingClock::step = 4ms;
    form->RenderFrame();
    form->scene = [] { throw std::runtime_error("the scene failed"); };
    SteppingClock::step = 40ms;
    EXPECT_THROW(form->RenderFrame(), std::runtime_error);
    EXPECT_DOUBLE_EQ(form->FrameTime(), 4.0);
    SteppingClock::step = 0ms;
    EXPECT_EQ(form->FramesPerSecond(), 1);
}

struct WindowCase {
    const char* name;
    FrameClock::duration endBeforeNow;
    int counted;
};
void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class FrameWindow : public ::testing::TestWithParam<WindowCase> {};

// The second up to now: a frame that ended exactly one second ago has
// left it, one that ends now is in it, and one that a clock running
// backwards puts after now is not counted.
TEST_P(FrameWindow, CountsTheFramesEndingInTheLastSecond)
{
    const FrameClock::time_point now = FrameClock::time_point{} + 1h;
    FrameTiming timing;
    const FrameClock::time_point end = now - GetParam().endBeforeNow;
    timing.FrameDone(end - 1ms, end);
    EXPECT_EQ(timing.FramesInSecondBefore(now), GetParam().counted);
}

INSTANTIATE_TEST_SUITE_P(Ends, FrameWindow,
                         ::testing::Values(WindowCase{"Now", 0ms, 1}, WindowCase{"JustInside", 999999us, 1},
                                           WindowCase{"ASecondAgo", 1s, 0}, WindowCase{"AfterNow", -1ms, 0}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// The frames kept are those of the newest frame's last second: a long run
// of them counts no more than a second holds.
TEST(FrameTimingMemory, OldFramesLeave)
{
    FrameTiming timing;
    FrameClock::time_point t = FrameClock::time_point{} + 1h;
    for (int frame = 0; frame < 5000; ++frame) {
        t += 1ms;
        timing.FrameDone(t - 1ms, t);
    }
    EXPECT_EQ(timing.FramesInSecondBefore(t), 1000);
    EXPECT_EQ(timing.FramesInSecondBefore(t + 10s), 0);
}

}  // namespace
