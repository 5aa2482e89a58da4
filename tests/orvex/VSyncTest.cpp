// The vsync switch reaches the GL surface: each request goes to the
// driver (traced with its answer), for the form's context now and each
// time it is made current again, and where the driver has swap control it
// reports the interval back. Xvfb's software GLX has none: there the
// driver refuses and the interval it reports stays 0.
#include "TestForm.h"

namespace {

class VSyncTest : public OrvexTest {
protected:
    // The driver took the interval, as the trace of the request tells.
    static bool Took(const std::vector<std::string>& steps, int interval)
    {
        const std::string step = "SwapInterval(" + std::to_string(interval) + ")";
        for (const std::string& s : steps) {
            if (s == step)
                return true;
            EXPECT_EQ(s, step + " refused");
        }
        return false;
    }

    // What the driver reports once it has been asked for interval.
    void ExpectReported(const std::vector<std::string>& steps, HDC dc, int interval)
    {
        ASSERT_EQ(steps.size(), 1u);
        if (Took(steps, interval))
            EXPECT_EQ(GetSwapInterval(dc), interval);
        else
            EXPECT_EQ(GetSwapInterval(dc), 0);
    }
};

TEST_F(VSyncTest, IsOffByDefault)
{
    EXPECT_FALSE(form->VSync());
    EXPECT_EQ(GetSwapInterval(form->DeviceContext), 0);
}

TEST_F(VSyncTest, TheSwitchGoesToTheDriver)
{
    TraceRecorder on;
    form->SetVSync(true);
    EXPECT_TRUE(form->VSync());
    ExpectReported(on.steps, form->DeviceContext, 1);

    TraceRecorder off;
    form->SetVSync(false);
    EXPECT_FALSE(form->VSync());
    ExpectReported(off.steps, form->DeviceContext, 0);
}

TEST_F(VSyncTest, AContextMadeCurrentAgainIsAskedAgain)
{
    form->SetVSync(true);
    ASSERT_TRUE(MakeCurrent(nullptr, nullptr));
    EXPECT_EQ(GetSwapInterval(form->DeviceContext), -1);
    TraceRecorder trace;
    form->MakeOwnContextCurrent();
    ExpectReported(trace.steps, form->DeviceContext, 1);
    // Frames go on being drawn and swapped.
    const int before = LastFrame().count;
    form->RenderFrame();
    EXPECT_EQ(LastFrame().count, before + 1);
}

TEST_F(VSyncTest, EachFormKeepsItsOwnInterval)
{
    form->SetVSync(true);
    auto other = MakeShownForm<TestForm>();
    TraceRecorder trace;
    other->MakeOwnContextCurrent();
    form->MakeOwnContextCurrent();
    other->MakeOwnContextCurrent();
    // Only the form with vsync asks for an interval when made current.
    EXPECT_EQ(trace.steps.size(), 1u);
    EXPECT_EQ(GetSwapInterval(other->DeviceContext), 0);
}

}  // namespace
