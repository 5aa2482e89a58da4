// The headless back-end's own behaviour, with no display named at all:
// the surface follows the client size, the pixel formats and contexts a
// form asks for, boxes to the sink or stderr, input queued by the program.
#include "TestForm.h"

#include "Dialogs.h"
#include "GlSurface.h"
#include "Keyboard.h"
#include "Screen.h"

#include <cstdlib>

namespace {

// The client size as the form, its WM_SIZE and its GL surface tell it.
class SizeForm : public TestForm {
public:
    using TestForm::TestForm;
    void WndProc(TMessage& message) override
    {
        // The base handles the message first, so the size is noted only once the form has dealt
        // with it.
        TestForm::WndProc(message);
        if (message.Msg == WM_SIZE)
            told = {LoWord(static_cast<std::uintptr_t>(message.LParam)), HiWord(static_cast<std::uintptr_t>(message.LParam))};
    }
    // The size from the latest WM_SIZE, width in the low word of LParam and height in the high
    // word. It changes only when such a message arrives, which is why the tests settle events
    // before reading it.
    DrawableSize told;
};

struct SizeCase {
    const char* name;
    int limitWidth;  // 0: no limit
    int limitHeight;
    int askedWidth;
    int askedHeight;
    int width;  // what the form gets
    int height;
};

class HeadlessSizes : public ::testing::TestWithParam<SizeCase> {};

// Checks one size in three places: the form's getters, the last WM_SIZE and the frame drawn
// afterwards. A resize that reached the getters but not the GL surface would fail at the frame.
TEST_P(HeadlessSizes, TheSurfaceFollowsTheClientSize)
{
    const SizeCase& c = GetParam();
    auto form = MakeShownForm<SizeForm>();
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), TestForm::kWidth);
    EXPECT_EQ(form->told.width, TestForm::kWidth);
    // One limit other than zero is enough for the call, and the other then goes in as zero.
    if (c.limitWidth || c.limitHeight)
        form->LimitClientSize(c.limitWidth, c.limitHeight);
    form->SetClientSize(c.askedWidth, c.askedHeight);
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), c.width);
    EXPECT_EQ(form->ClientHeight(), c.height);
    EXPECT_EQ(form->told.width, c.width);
    EXPECT_EQ(form->told.height, c.height);
    form->RenderFrame();
    EXPECT_EQ(LastFrame().width, c.width);
    EXPECT_EQ(LastFrame().height, c.height);
}

// A request for 0 by 0 ends as 1 by 1, so the surface is never empty here. With a limit of 100 by
// 80, a request for 300 by 300 is cut in both directions.
INSTANTIATE_TEST_SUITE_P(Sizes, HeadlessSizes,
                         ::testing::Values(SizeCase{"Larger", 0, 0, 321, 203, 321, 203},
                                           SizeCase{"Smaller", 0, 0, 17, 9, 17, 9},
                                           SizeCase{"Empty", 0, 0, 0, 0, 1, 1},
                                           SizeCase{"OverTheLimit", 100, 80, 300, 300, 100, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Headless, MaximiseFillsTheScreenAndRestoreGoesBack)
{
    auto form = MakeShownForm<SizeForm>();
    SettleEvents();
    form->ShowMaximized();
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), Screen->Width());
    EXPECT_EQ(form->ClientHeight(), Screen->Height());
    // Without this, a screen of width zero and a form of width zero would pass the comparison
    // above.
    EXPECT_GT(Screen->Width(), 0);
    form->Restore();
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), TestForm::kWidth);
    EXPECT_EQ(form->told.height, TestForm::kHeight);
}

// Without a screen the geometry is kept and told; full screen is the one
// monitor's size, and the frame comes back as it was.
TEST(Headless, BoundsAndFullScreenAreKeptAndTold)
{
    auto form = MakeShownForm<SizeForm>();
    SettleEvents();
    // The 210 by 150 given as bounds comes back unchanged as the client size, so no border or
    // caption is taken off it.
    form->SetBounds(30, 40, 210, 150);
    SettleEvents();
    EXPECT_EQ(form->Left(), 30);
    EXPECT_EQ(form->Top(), 40);
    EXPECT_EQ(form->told.width, 210);
    EXPECT_EQ(form->ClientHeight(), 150);
    form->SetFullScreenOnMonitor(true);
    SettleEvents();
    const std::vector<TMonitor> monitors = Screen->Monitors();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(form->told.width, monitors[0].Width);
    EXPECT_EQ(form->told.height, monitors[0].Height);
    EXPECT_EQ(monitors[0].Width, Screen->Width());
    // Full screen also moves the form to the left edge. The earlier 30 has to be remembered for
    // the way back.
    EXPECT_EQ(form->Left(), 0);
    form->SetFullScreenOnMonitor(false);
    SettleEvents();
    EXPECT_EQ(form->Left(), 30);
    EXPECT_EQ(form->told.width, 210);
    EXPECT_EQ(form->told.height, 150);
    form->RenderFrame();
    EXPECT_EQ(LastFrame().width, 210);
}

TEST(Headless, TheSmallestSizeHoldsAndGrowsTheWindow)
{
    auto form = MakeShownForm<SizeForm>();
    // No size is asked for here: setting the minimum must by itself bring the form to 200 by 180
    // and send the WM_SIZE.
    form->SetMinClientSize(200, 180);
    SettleEvents();
    EXPECT_EQ(form->told.width, 200);
    EXPECT_EQ(form->told.height, 180);
    form->SetClientSize(50, 50);
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), 200);
    // A minimum of 0 by 0 lifts the rule. The same request for 50 by 50 that was held at 200 wide
    // now goes through.
    form->SetMinClientSize(0, 0);
    form->SetClientSize(50, 50);
    SettleEvents();
    EXPECT_EQ(form->ClientWidth(), 50);
}

// What only a screen shows is kept for the getters and otherwise ignored;
// an icon is refused with the reason.
TEST(Headless, WhatOnlyAScreenShowsIsKeptOrRefused)
{
    auto form = MakeShownForm<SizeForm>();
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    form->SetAlwaysOnTop(true);
    form->SetCursor(crHandPoint);
    EXPECT_EQ(form->BorderStyle(), TFormBorderStyle::bsNone);
    EXPECT_TRUE(form->AlwaysOnTop());
    EXPECT_EQ(form->Cursor(), crHandPoint);
    // One pixel is all that a 1 by 1 image reads.
    const std::uint32_t pixel = 0xFFFFFFFF;
    std::string reason;
    EXPECT_FALSE(form->SetIconPixels(1, 1, &pixel, reason));
    EXPECT_NE(reason.find("headless"), std::string::npos) << reason;
    EXPECT_EQ(form->Monitor().Scale, 1.0);
    EXPECT_TRUE(form->Monitor().Primary);
}

// A pixel format request and what its surface must have at least.
struct FormatCase {
    const char* name;
    int colorBits;
    int alphaBits;
    int depthBits;
    int stencilBits;
};

class HeadlessFormats : public ::testing::TestWithParam<FormatCase> {};

// Follows the order a GL window needs: choose a format, set it on the device context, then create
// contexts and make them current. The bits are read back from GL itself, so they show what the
// context really has and not what was asked.
TEST_P(HeadlessFormats, TheContextHasWhatTheFormatAsks)
{
    const FormatCase& c = GetParam();
    // The form is never shown; its handle alone is enough for a device context and a working GL
    // context.
    TForm form(nullptr);
    HDC dc = GetDC(form.Handle());
    TPixelFormat request;
    request.flags = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL | TPixelFormat::DoubleBuffer;
    request.colorBits = c.colorBits;
    request.alphaBits = c.alphaBits;
    request.depthBits = c.depthBits;
    request.stencilBits = c.stencilBits;
    const int index = ChoosePixelFormat(dc, request);
    ASSERT_GT(index, 0);
    ASSERT_TRUE(SetPixelFormat(dc, index, request));
    // Two contexts on one device context, each made current in turn, show that the format belongs
    // to the surface and serves both.
    HGLRC first = CreateContext(dc);
    HGLRC second = CreateContext(dc);
    ASSERT_TRUE(first && second);
    for (HGLRC context : {first, second}) {
        ASSERT_TRUE(MakeCurrent(dc, context));
        EXPECT_TRUE(IsCurrent(context));
        GLint red = 0, alpha = 0, depth = 0, stencil = 0;
        glGetIntegerv(GL_RED_BITS, &red);
        glGetIntegerv(GL_ALPHA_BITS, &alpha);
        glGetIntegerv(GL_DEPTH_BITS, &depth);
        glGetIntegerv(GL_STENCIL_BITS, &stencil);
        // Red is exactly 8 bits in every case, even where only 16 bits of colour were asked. The
        // other sizes are lower bounds, since a format may give more than the request.
        EXPECT_EQ(red, 8);
        EXPECT_GE(alpha, c.alphaBits);
        EXPECT_GE(depth, c.depthBits);
        EXPECT_GE(stencil, c.stencilBits);
        EXPECT_TRUE(SwapBuffers(dc));
    }
    // Null for both arguments releases the current context, so neither one is current when it is
    // deleted.
    EXPECT_TRUE(MakeCurrent(nullptr, nullptr));
    EXPECT_FALSE(IsCurrent(first));
    DeleteContext(first);
    DeleteContext(second);
}

INSTANTIATE_TEST_SUITE_P(Formats, HeadlessFormats,
                         ::testing::Values(FormatCase{"TheFormsOwn", 32, 0, 16, 0},
                                           FormatCase{"Alpha", 24, 8, 16, 0},
                                           FormatCase{"Stencil", 24, 0, 24, 8},
                                           FormatCase{"SixteenBitColour", 16, 0, 16, 0},
                                           FormatCase{"NoDepth", 24, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Headless, AnAccumulationBufferFitsNoFormat)
{
    TForm form(nullptr);
    TPixelFormat request;
    request.flags = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL;
    request.colorBits = 24;
    request.accumBits = 32;
    // Index 0 means that no format fits; usable indexes start at 1.
    EXPECT_EQ(ChoosePixelFormat(GetDC(form.Handle()), request), 0);
}

TEST(Headless, BoxesGoToTheSinkOrToStderr)
{
    {
        // The recorder lives only in this inner block. Once it is gone, boxes go to stderr again,
        // which the second half relies on.
        DialogRecorder sink;
        ShowMessage("do sink");
        ASSERT_EQ(sink.Texts(), std::vector<std::string>{"do sink"});
    }
    ::testing::internal::CaptureStderr();
    ShowErrorBox("na stderr", "Tytul");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Tytul: na stderr\n");
}

// Records the key and mouse messages with the modifiers and key state seen.
class InputForm : public TestForm {
public:
    using TestForm::TestForm;
    void WndProc(TMessage& message) override
    {
        // The state is read after the base has handled the message.
        TestForm::WndProc(message);
        if (message.Msg == WM_KEYDOWN || message.Msg == WM_KEYUP || message.Msg == WM_LBUTTONDOWN)
            seen.push_back({message.Msg, LoWord(message.WParam), KeyShiftState().Keys(),
                            (GetKeyState(VK_SHIFT) & 0x8000) != 0});
    }
    struct Seen {
        unsigned msg;
        // The low word of WParam: the virtual key for key messages, but the held button flags for
        // WM_LBUTTONDOWN.
        unsigned key;
        unsigned modifiers;
        // Taken from GetKeyState, whose 0x8000 bit means the key is down. It is kept beside the
        // modifiers from KeyShiftState so that a test notices if the two disagree.
        bool shiftHeld;
        bool operator==(const Seen& o) const
        {
            return msg == o.msg && key == o.key && modifiers == o.modifiers && shiftHeld == o.shiftHeld;
        }
    };
    std::vector<Seen> seen;
};

// Must stay in the same namespace as InputForm, where GoogleTest finds it by argument lookup to
// print a mismatch.
void PrintTo(const InputForm::Seen& s, std::ostream* out)
{
    *out << "{" << s.msg << ", " << s.key << ", " << s.modifiers << ", " << s.shiftHeld << "}";
}

TEST(Headless, QueuedInputComesInOrderWithItsModifiers)
{
    auto form = MakeShownForm<InputForm>();
    SettleEvents();
    ASSERT_TRUE(form->QueueMessage(WM_KEYDOWN, VK_SHIFT));
    ASSERT_TRUE(form->QueueMessage(WM_KEYDOWN, 'A'));
    ASSERT_TRUE(form->QueueMessage(WM_KEYUP, VK_SHIFT));
    ASSERT_TRUE(form->QueueMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 6)));
    EXPECT_TRUE(Application.InputWaiting());
    Application.ProcessMessages();
    EXPECT_FALSE(Application.InputWaiting());
    const unsigned shift = TShiftState::Shift;
    // Shift already counts as held in its own key-down and as released in its own key-up. 'A'
    // falls between the two and sees it held; the click comes after the release and sees no
    // modifier.
    const std::vector<InputForm::Seen> expected{{WM_KEYDOWN, VK_SHIFT, shift, true},
                                                {WM_KEYDOWN, 'A', shift, true},
                                                {WM_KEYUP, VK_SHIFT, 0, false},
                                                {WM_LBUTTONDOWN, MK_LBUTTON, 0, false}};
    EXPECT_EQ(form->seen, expected);
}

TEST(Headless, InputQueuedWhileABoxIsOpenIsDropped)
{
    auto form = MakeShownForm<InputForm>();
    SettleEvents();
    // Starts as true so that the test also fails if the sink is never called.
    bool queued = true;
    SetDialogSink([&](const DialogRecord&) { queued = form->QueueMessage(WM_KEYDOWN, 'B'); });
    ShowMessage("okno");
    // The sink refers to locals of this test, so it has to be taken away before they go out of
    // scope.
    SetDialogSink({});
    EXPECT_FALSE(queued);
    // The refused key must not turn up later either, once the box has closed.
    Application.ProcessMessages();
    EXPECT_TRUE(form->seen.empty());
}

TEST(Headless, AQueuedCloseClosesTheForm)
{
    auto form = MakeShownForm<InputForm>();
    SettleEvents();
    ASSERT_TRUE(form->Visible());
    ASSERT_TRUE(form->QueueMessage(WM_CLOSE));
    Application.ProcessMessages();
    // Closing hides the form but does not destroy it, so it can still be asked here.
    EXPECT_FALSE(form->Visible());
}

TEST(Headless, NoDisplayIsNamed)
{
    // A variable that is set but empty is not null, so the test process must run with both of them
    // unset.
    EXPECT_EQ(std::getenv("DISPLAY"), nullptr);
    EXPECT_EQ(std::getenv("WAYLAND_DISPLAY"), nullptr);
}

}  // namespace
