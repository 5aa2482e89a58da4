/*
 * Sends mouse messages straight to a form's message handler, with no event queue between, and
 * checks the camera values, redraws and caption they leave. A press records a reference point,
 * moves with that button alone set pending offsets from it, and the release adds these to the
 * committed angles or pan and zeroes them. A left release can also start free rotation from the
 * speed of the last left move; a later press stops it. Several tables take a new form for each
 * case, since commits, speeds and the timer carry over; other tests keep one form throughout.
 */
#include "MouseMessages.h"

#include "Screen.h"

using namespace orvex;

namespace {

using Mouse = FreshFormTest;

// The speeds are the pixels between the last two positions, not the distance from the press. The
// frames are redraws: one for each move in these cases, none for a press or a release.
struct DragCase {
    const char* name;
    std::vector<MouseStep> steps;
    Pending pending;
    float speedPhi, speedTheta;
    int frames;
};

// A pixel of left drag is 0.2 of an angle, so 50 and 25 pixels give 10 and 5. A pixel of right
// drag is 1/75 of pan with the vertical sign reversed, so 75 and 150 give 1 and -2.
TEST_F(Mouse, DragMovesSetThePendingOffsetsFromThePress)
{
    // In the three-move case the offsets in x are 2, 6 and 10, each measured from the press, and
    // the last one stands. The speed comes from the last step alone: 150 - 130 = 20 and 125 - 90 =
    // 35.
    const DragCase cases[] = {
        {"left +50,+25", {LeftDown(100, 100), LeftMove(150, 125)}, {10, 5, 0, 0}, 50, 25, 1},
        {"left in three moves, never accumulated",
         {LeftDown(100, 100), LeftMove(110, 100), LeftMove(130, 90), LeftMove(150, 125)}, {10, 5, 0, 0}, 20, 35, 3},
        {"left, up and to the left", {LeftDown(100, 100), LeftMove(93, 97)}, {-1.4f, -0.6f, 0, 0}, -7, -3, 1},
        {"right +75,+150", {RightDown(10, 10), RightMove(85, 160)}, {0, 0, 1, -2}, 0, 0, 1},
        {"right, up and to the left", {RightDown(100, 100), RightMove(90, 70)}, {0, 0, -0.13333334f, 0.4f}, 0, 0, 1},
        {"a new press is the new reference",
         {LeftDown(100, 100), LeftMove(150, 100), LeftUp(), LeftDown(300, 300), LeftMove(305, 300)}, {1, 0, 0, 0}, 5, 0,
         2},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Renew();
        Send(*form, c.steps);
        EXPECT_EQ(PendingOf(*form), c.pending);
        EXPECT_EQ(form->SpeedPhi, c.speedPhi);
        EXPECT_EQ(form->SpeedTheta, c.speedTheta);
        EXPECT_EQ(form->frames, c.frames);
    }
}

TEST_F(Mouse, PressRecordsThePositionAndTouchesNothingElse)
{
    // A press keeps its words as they come: 65000 is stored as 65000, although a move to a word
    // beyond the screen's size is read as negative.
    for (const MouseStep press : {LeftDown(40, 65000), RightDown(65535, 3)}) {
        SCOPED_TRACE(press.msg);
        // This leaves the speeds at 0, which the comparison relies on, because a press also zeroes
        // them.
        MoveCameraOffDefaults(*form);
        form->SetCaption("before");
        Camera want = CameraOf(*form);
        want.mouseDownX = want.lastMouseX = static_cast<int>(press.x);
        want.mouseDownY = want.lastMouseY = static_cast<int>(press.y);
        Send(*form, {press});
        EXPECT_EQ(CameraOf(*form), want);
        EXPECT_EQ(form->frames, 0);
        EXPECT_EQ(form->Caption(), "before");
    }
}

struct WrapCase {
    float phi, theta;
    int dxPixels, dyPixels;
    float wantPhi, wantTheta;
};

// A sum of 360 or more loses 360 and a negative one gains 360, a single time. So 730 ends at 370,
// and -350 - 20 = -370 ends at -10.
TEST_F(Mouse, LeftReleaseCommitsAndWrapsOnce)
{
    const WrapCase cases[] = {
        {350, 10, 100, -150, 10, 340},   // 350+20, 10-30
        {340, 350, 100, 50, 0, 0},       // sums of exactly 360
        {710, 0, 100, 0, 370, 0},        // 730: one turn off only
        {-350, -340, -100, -100, -10, 0},  // below -360 stays negative; -360 comes to 0
        {0, 0, 0, 0, 0, 0},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phi << "," << c.theta << " dragged " << c.dxPixels << "," << c.dyPixels);
        Renew();
        form->Phi = c.phi;
        form->Theta = c.theta;
        // Starting from 200 leaves room for the longest drag, -150, so the position stays positive
        // and fits its word.
        const unsigned x = 200 + c.dxPixels;
        const unsigned y = 200 + c.dyPixels;
        Send(*form, {LeftDown(200, 200), LeftMove(x, y)});
        // Counted after the move has drawn, so that a redraw by the release itself would show.
        const int frames = form->frames;
        form->SetCaption("before");
        Send(*form, {LeftUp()});
        EXPECT_EQ(form->Phi, c.wantPhi);
        EXPECT_EQ(form->Theta, c.wantTheta);
        EXPECT_EQ(form->DPhi, 0.0f);
        EXPECT_EQ(form->DTheta, 0.0f);
        EXPECT_EQ(form->frames, frames);
        EXPECT_EQ(form->Caption(), "before");
    }
}

struct ReleaseCase {
    const char* name;
    bool swobodneObroty;
    std::vector<MouseStep> steps;
    bool rotating;
    float speedPhi, speedTheta;
};

// The release looks at the speed left by the last plain left move. Repeating a position makes that
// speed 0 and prevents the rotation; disallowing free rotation keeps the timer off but leaves the
// speed in place.
TEST_F(Mouse, LeftReleaseStartsFreeRotationOnlyWithASpeed)
{
    // With shift held, or with no button, a move is ignored, so neither of these replaces the
    // speed of 10, 5 set before them.
    const MouseStep shiftMove{WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 400, 400};
    const MouseStep bareMove{WM_MOUSEMOVE, 0, 10, 10};
    const ReleaseCase cases[] = {
        {"last move had a speed", true, {LeftDown(100, 100), LeftMove(120, 90), LeftUp()}, true, 20, -10},
        {"last move stood still", true, {LeftDown(100, 100), LeftMove(120, 90), LeftMove(120, 90), LeftUp()}, false,
         0, 0},
        {"click without a move", true, {LeftDown(100, 100), LeftUp()}, false, 0, 0},
        {"free rotation not allowed", false, {LeftDown(100, 100), LeftMove(120, 90), LeftUp()}, false, 20, -10},
        {"the last left move counts however long ago",
         true, {LeftDown(100, 100), LeftMove(110, 105), bareMove, shiftMove, RightMove(5, 5), LeftUp()}, true, 10, 5},
        {"right drag sets no speed", true, {RightDown(100, 100), RightMove(150, 150), RightUp(), LeftUp()}, false, 0,
         0},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Renew();
        form->SwobodneObroty = c.swobodneObroty;
        Send(*form, c.steps);
        EXPECT_EQ(form->RotationTimer->Enabled(), c.rotating);
        EXPECT_EQ(form->SpeedPhi, c.speedPhi);
        EXPECT_EQ(form->SpeedTheta, c.speedTheta);
    }
}

TEST_F(Mouse, RightReleaseCommitsThePanAndAddsUp)
{
    // A right release must leave the angles alone: wrapping would turn this 400 into 40.
    form->Phi = 400;
    Send(*form, {RightDown(10, 10), RightMove(85, 160), RightUp()});
    EXPECT_EQ(form->X, 1.0f);
    EXPECT_EQ(form->Y, -2.0f);
    EXPECT_EQ(form->DX, 0.0f);
    EXPECT_EQ(form->DY, 0.0f);
    EXPECT_EQ(form->Phi, 400.0f);
    // The way back is -75, -150 pixels, so -1 and 2 are added to the committed 1 and -2 and both
    // come to 0.
    Send(*form, {RightDown(85, 160), RightMove(10, 10), RightUp()});
    EXPECT_EQ(form->X, 0.0f);
    EXPECT_EQ(form->Y, 0.0f);
    EXPECT_EQ(form->frames, 2);
}

// The speeds must go to 0 along with the timer, since a left release starts the rotation again
// from any speed still set.
TEST_F(Mouse, PressOfEitherButtonStopsFreeRotation)
{
    for (const MouseStep press : {LeftDown(50, 50), RightDown(50, 50)}) {
        SCOPED_TRACE(press.msg);
        form->StartFreeRotation(-10, 1, 0);
        Send(*form, {press});
        EXPECT_FALSE(form->RotationTimer->Enabled());
        EXPECT_EQ(form->SpeedPhi, 0.0f);
        EXPECT_EQ(form->SpeedTheta, 0.0f);
    }
    // The right release does not bring it back.
    form->StartFreeRotation(-10, 1, 0);
    Send(*form, {RightDown(50, 50), RightMove(60, 60), RightUp()});
    EXPECT_FALSE(form->RotationTimer->Enabled());
}

TEST_F(Mouse, MovesWithOtherButtonsOrKeysChangeNothing)
{
    const WPARAM flags[] = {0,
                            MK_LBUTTON | MK_SHIFT,
                            MK_LBUTTON | MK_CONTROL,
                            MK_RBUTTON | MK_SHIFT,
                            MK_RBUTTON | MK_CONTROL,
                            MK_LBUTTON | MK_RBUTTON,
                            MK_MBUTTON,
                            MK_LBUTTON | MK_MBUTTON,
                            MK_XBUTTON1,
                            MK_RBUTTON | MK_XBUTTON2};
    Send(*form, {LeftDown(100, 100)});
    // Taken with the left drag already open, so that an accepted left move to 150, 125 would show
    // as a pending 10 and 5.
    const Camera before = CameraOf(*form);
    for (const WPARAM wParam : flags) {
        SCOPED_TRACE(wParam);
        Send(*form, {{WM_MOUSEMOVE, wParam, 150, 125}});
        EXPECT_EQ(CameraOf(*form), before);
    }
    Send(*form, {{WM_MBUTTONDOWN, MK_MBUTTON, 3, 3}, {WM_MBUTTONUP, 0, 3, 3}});
    EXPECT_EQ(CameraOf(*form), before);
    EXPECT_EQ(form->frames, 0);
}

TEST_F(Mouse, WithMouseHandlingOffNothingChangesAndTheRotationGoesOn)
{
    form->ObslugaMyszy = false;
    // With the caption info on, a message that got through to the camera would also rewrite the
    // caption.
    form->InfoInCaption = true;
    form->StartFreeRotation(-10, 1, 0);
    form->SetCaption("before");
    const Camera before = CameraOf(*form);
    Send(*form, {LeftDown(100, 100), LeftMove(150, 125), LeftUp(), RightDown(10, 10), RightMove(85, 160), RightUp(),
                 Wheel(120), Wheel(-120)});
    EXPECT_EQ(CameraOf(*form), before);
    EXPECT_EQ(form->frames, 0);
    EXPECT_EQ(form->Caption(), "before");
    // The tick takes Phi from 0 to -1 and leaves it negative; it does not wrap as a left release
    // does.
    form->RotationTimer->OnTimer(nullptr);
    EXPECT_EQ(form->Phi, -1.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
}

struct EdgeCase {
    const char* name;
    unsigned xWord, yWord;
    int x, y;
};

// A word greater than the screen's size has 65536 taken off, so 65535 becomes -1, while a word
// equal to the size stays. With the press at 0, 0 the speeds equal the positions read.
TEST_F(Mouse, MovePositionsPastTheScreenSizeAreNegative)
{
    const auto width = static_cast<unsigned>(Screen->Width());
    const auto height = static_cast<unsigned>(Screen->Height());
    // The last two cases sit on the boundary that the screen's size sets, so it needs a real size.
    ASSERT_GT(width, 0u);
    const EdgeCase cases[] = {
        {"one left of and above the window", 65535, 65535, -1, -1},
        {"far left", 65536 - 300, 20, -300, 20},
        {"the screen's size stays", width, height, static_cast<int>(width), static_cast<int>(height)},
        {"one past the screen's size", width + 1, height + 1, static_cast<int>(width) + 1 - 65536,
         static_cast<int>(height) + 1 - 65536},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Send(*form, {LeftDown(0, 0), LeftMove(c.xWord, c.yWord)});
        EXPECT_EQ(form->SpeedPhi, static_cast<float>(c.x));
        EXPECT_EQ(form->SpeedTheta, static_cast<float>(c.y));
        EXPECT_EQ(form->LastMouseX, c.x);
        EXPECT_EQ(form->LastMouseY, c.y);
    }
}

struct WheelCase {
    int delta;
    float r;
    int frames;
};

// Away multiplies R by 1.1 and toward by 0.9, whatever the delta's size, up to both ends of the
// signed 16-bit range. A delta of 0 neither changes R nor draws.
TEST_F(Mouse, WheelStepsByItsDirectionOnly)
{
    const WheelCase cases[] = {
        {120, 11, 1}, {360, 11, 1}, {1, 11, 1},   {32767, 11, 1}, {-120, 9, 1},
        {-1, 9, 1},   {-32768, 9, 1}, {-600, 9, 1}, {0, 10, 0},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.delta);
        form->R = 10;
        form->frames = 0;
        Send(*form, {Wheel(c.delta)});
        EXPECT_EQ(form->R, c.r);
        EXPECT_EQ(form->frames, c.frames);
    }
}

TEST_F(Mouse, WheelLeavesDragAndRotationAlone)
{
    Send(*form, {LeftDown(100, 100), LeftMove(150, 125), RightMove(85, 160)});
    // Started after the drags, because the press would have stopped it.
    form->StartFreeRotation(3, -3, -1);
    Camera want = CameraOf(*form);
    Send(*form, {Wheel(120), Wheel(-120)});
    // One step away and one back do not cancel: 10 * 1.1 * 0.9 = 9.9.
    want.r = 9.9f;
    EXPECT_EQ(CameraOf(*form), want);
}

struct CaptionCase {
    const char* name;
    float phi, theta, x;
    std::vector<MouseStep> steps;
    std::string caption;
};

// The caption adds the pending offsets to the committed values. Angles are wrapped once and then
// rounded, halves up, so 359.5 prints as 360 and not 0. R and the pan print the single precision
// value to 15 digits, which is why 0.1 shows its error.
TEST_F(Mouse, CameraInfoInTheCaption)
{
    const CaptionCase cases[] = {
        {"left drag +50,+25", 0, 0, 0, {LeftDown(100, 100), LeftMove(150, 125)},
         "Kamera: R=10, Phi=10, Theta=5, X=0, Y=0"},
        {"right drag +75,+150", 0, 0, 0, {RightDown(10, 10), RightMove(85, 160)},
         "Kamera: R=10, Phi=0, Theta=0, X=1, Y=-2"},
        {"wheel twice away", 0, 0, 0, {Wheel(120), Wheel(120)}, "Kamera: R=12.1000003814697, Phi=0, Theta=0, X=0, Y=0"},
        {"wheel toward", 0, 0, 0, {Wheel(-120)}, "Kamera: R=9, Phi=0, Theta=0, X=0, Y=0"},
        {"359.6 rounds up, -0.5 wraps to 359.5 and rounds up", 359.6f, -0.5f, 0, {LeftDown(0, 0), LeftMove(0, 0)},
         "Kamera: R=10, Phi=360, Theta=360, X=0, Y=0"},
        {"wrapped once only, halves go up", 725, 2.5f, 0, {LeftDown(0, 0), LeftMove(0, 0)},
         "Kamera: R=10, Phi=365, Theta=3, X=0, Y=0"},
        {"pending angle wrapped with the committed one", 350, 0, 0, {LeftDown(100, 100), LeftMove(150, 100)},
         "Kamera: R=10, Phi=0, Theta=0, X=0, Y=0"},
        {"single precision pan, 15 digits", 0, 0, 0.1f, {RightDown(0, 0), RightMove(0, 0)},
         "Kamera: R=10, Phi=0, Theta=0, X=0.100000001490116, Y=0"},
    };
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Renew();
        // Set on the new form before the steps, as it is the messages that write the caption.
        form->InfoInCaption = true;
        form->Phi = c.phi;
        form->Theta = c.theta;
        form->X = c.x;
        Send(*form, c.steps);
        EXPECT_EQ(form->Caption(), c.caption);
    }
}

TEST_F(Mouse, CaptionStaysWithoutInfoInCaption)
{
    const std::string caption = form->Caption();
    Send(*form, {LeftDown(100, 100), LeftMove(150, 125), LeftUp(), RightDown(1, 1), RightMove(9, 9), Wheel(120)});
    form->RotationTimer->OnTimer(nullptr);
    EXPECT_EQ(form->Caption(), caption);
}

}  // namespace
