/*
 * Drives a form's free rotation tick by tick and checks its angles, speeds, damping and caption.
 * StartFreeRotation sets the speeds and the timer going; most tests then call the timer's handler
 * directly, so no real time passes and tick counts are exact. A tick turns the camera by a tenth
 * of each speed and, when damping is positive, slows both speeds until they rest and the timer
 * stops. The last test lets the application loop deliver the ticks instead.
 */
#include "MouseMessages.h"

#include "Application.h"

#include <cmath>

using namespace orvex;

namespace {

class FreeRotation : public OrvexTest {
protected:
    void Tick() { form->RotationTimer->OnTimer(nullptr); }

    // Ticks until the rotation stops; the number of ticks, or -1 when it
    // still runs after the limit.
    int TicksToStop(int limit)
    {
        // With a limit of 0 nothing is ticked and the result is -1, which the one-tick stop cases
        // rely on.
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick();
            if (!form->RotationTimer->Enabled())
                return ticks;
        }
        return -1;
    }
};

TEST_F(FreeRotation, SteadySpinOfTheDemoNeverSlowsDown)
{
    form->InfoInCaption = true;
    form->SetCaption("before");
    form->StartFreeRotation(-10, 1, 0);
    EXPECT_EQ(form->SwobodneObrotyWygaszanie, 0.0f);
    Tick();
    EXPECT_EQ(form->Phi, -1.0f);
    EXPECT_EQ(form->Theta, 0.1f);
    for (int i = 1; i < 400; ++i)
        Tick();
    // Not wrapped by the tick.
    EXPECT_EQ(form->Phi, -400.0f);
    // Theta gathers rounding error because 0.1 is inexact in binary, while Phi's steps of -1 add
    // up exactly and can be compared for equality.
    EXPECT_NEAR(form->Theta, 40.0f, 1e-3f);
    EXPECT_EQ(form->SpeedPhi, -10.0f);
    EXPECT_EQ(form->SpeedTheta, 1.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
    EXPECT_EQ(form->frames, 400);
    EXPECT_EQ(form->Caption(), "before");
}

TEST_F(FreeRotation, WithoutDampingADragSpinsOnAtItsSpeed)
{
    form->StartFreeRotation(-10, 1, 0);
    // The drag replaces the speeds with its last movement in pixels: 104 - 100 = 4 for Phi and 98
    // - 100 = -2 for Theta. The zero damping from the start call stays.
    Send(*form, {LeftDown(100, 100), LeftMove(104, 98), LeftUp()});
    ASSERT_TRUE(form->RotationTimer->Enabled());
    EXPECT_EQ(TicksToStop(1000), -1);
    EXPECT_EQ(form->SpeedPhi, 4.0f);
    EXPECT_EQ(form->SpeedTheta, -2.0f);
}

struct StopCase {
    float speedPhi, speedTheta, damping;
    int ticks;
};

TEST_F(FreeRotation, DampedSpeedsComeToRestOnTheirTick)
{
    // The counts fit a loss of a tenth of the damping per tick, with a small remainder taken as
    // rest. At 0.05, a speed of 0.021 goes to 0.016, then 0.011, and the third tick, which would
    // leave 0.006, gives 0.
    const StopCase cases[] = {
        {3, -3, 0.3f, 100},    {-3, 3, 0.3f, 100},      {0.005f, 0, 0.3f, 1}, {-0.005f, 0.005f, 0.3f, 1},
        {0.02f, -0.02f, 0.3f, 1}, {0, 0, 0.3f, 1},      {0.021f, 0, 0.05f, 3}, {0.021f, -0.503f, 0.05f, 99},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speedPhi << ", " << c.speedTheta << " damped by " << c.damping);
        form->StartFreeRotation(c.speedPhi, c.speedTheta, c.damping);
        EXPECT_EQ(TicksToStop(c.ticks - 1), -1);
        EXPECT_EQ(TicksToStop(1), 1);
        EXPECT_EQ(form->SpeedPhi, 0.0f);
        EXPECT_EQ(form->SpeedTheta, 0.0f);
    }
}

TEST_F(FreeRotation, SpeedsJustBeforeTheStopAndTheFirstTurn)
{
    form->StartFreeRotation(3, -3, 0.3f);
    EXPECT_EQ(TicksToStop(99), -1);
    EXPECT_NEAR(form->SpeedPhi, 0.03f, 1e-4f);
    EXPECT_NEAR(form->SpeedTheta, -0.03f, 1e-4f);

    form->Phi = 0;
    form->StartFreeRotation(0.005f, 0, 0.3f);
    Tick();
    // The tick that brings this speed to rest still turns by a tenth of it, so the turn comes
    // before the damping.
    EXPECT_FLOAT_EQ(form->Phi, 0.0005f);
}

TEST_F(FreeRotation, TheSlowerAxisRestsFirstAndNeverChangesSign)
{
    form->StartFreeRotation(0.1f, -3, 0.3f);
    float lastTheta = form->SpeedTheta;
    int ticks = 0;
    // The count bounds the loop should the timer never stop. Phi loses 0.03 a tick from 0.1, so it
    // is at rest by the fourth tick while Theta needs a hundred.
    while (form->RotationTimer->Enabled() && ticks < 1000) {
        Tick();
        ++ticks;
        EXPECT_GE(form->SpeedPhi, 0.0f);
        EXPECT_LE(form->SpeedTheta, 0.0f);
        EXPECT_GT(form->SpeedTheta, lastTheta);
        lastTheta = form->SpeedTheta;
        if (ticks >= 4) {
            EXPECT_EQ(form->SpeedPhi, 0.0f);
        }
    }
    EXPECT_EQ(ticks, 100);

    // A zero speed has a zero step.
    form->StartFreeRotation(0, 2, 0.3f);
    for (int i = 0; i < 10; ++i) {
        Tick();
        EXPECT_EQ(form->SpeedPhi, 0.0f);
    }
}

TEST_F(FreeRotation, EachDampedTickWritesTheSpeedsIntoTheCaption)
{
    form->InfoInCaption = true;
    form->StartFreeRotation(3, -3, 0.3f);
    Tick();
    EXPECT_EQ(form->Caption(), "Szybkosc obrotow: Phi=2.97000002861023, Theta=-2.97000002861023");
    TicksToStop(1000);
    EXPECT_EQ(form->Caption(), "Szybkosc obrotow: Phi=0, Theta=0");
}

struct DampingCase {
    float before, argument, after;
};

TEST_F(FreeRotation, StartSetsTheSpeedsAndANonNegativeDamping)
{
    // A negative argument keeps the damping already set, as 0.7 then -1 leaves 0.7; zero is
    // accepted and switches damping off.
    const DampingCase cases[] = {{0.3f, 0.5f, 0.5f}, {0.3f, 0, 0}, {0.7f, -1, 0.7f}, {0, -0.1f, 0}};
    for (const DampingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.argument);
        MoveCameraOffDefaults(*form);
        form->RotationTimer->SetEnabled(false);
        form->SwobodneObroty = false;
        form->SwobodneObrotyWygaszanie = c.before;
        // The whole camera is compared, so a start that disturbed an angle or a position would
        // show as well. The timer is stopped beforehand so that the start itself must set it
        // running.
        Camera want = CameraOf(*form);
        want.speedPhi = 2;
        want.speedTheta = -0.5f;
        want.rotating = true;
        form->StartFreeRotation(2, -0.5f, c.argument);
        EXPECT_EQ(CameraOf(*form), want);
        EXPECT_EQ(form->SwobodneObrotyWygaszanie, c.after);
    }
}

TEST_F(FreeRotation, NegativeDampingMeansNone)
{
    form->InfoInCaption = true;
    form->SetCaption("before");
    form->StartFreeRotation(0.001f, 0, 0);
    // Set directly, since StartFreeRotation would ignore a negative value. The speed is small
    // enough to stop on the first tick if damping were applied.
    form->SwobodneObrotyWygaszanie = -0.3f;
    EXPECT_EQ(TicksToStop(50), -1);
    EXPECT_EQ(form->SpeedPhi, 0.001f);
    EXPECT_EQ(form->Caption(), "before");
}

TEST_F(FreeRotation, TheApplicationLoopDrivesTheTicks)
{
    int ticks = 0;
    const auto step = form->RotationTimer->OnTimer;
    // The original handler is copied first and called from the counting one, so the ticks still
    // turn the camera.
    form->RotationTimer->OnTimer = [&ticks, step](TObject* sender) {
        ++ticks;
        step(sender);
    };
    form->StartFreeRotation(-10, 0, 0);
    // Bounded by rounds of the loop, not by time.
    for (int round = 0; round < 100000 && ticks < 5; ++round)
        Application.HandleMessage(1000);
    ASSERT_EQ(ticks, 5);
    EXPECT_EQ(form->Phi, -5.0f);
    EXPECT_GE(form->frames, 5);
}

}  // namespace
