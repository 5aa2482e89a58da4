// Real Win32 messages, posted or sent to a form's real window, as the form
// receives them.
#include "Win32TestSupport.h"

#include "Application.h"
#include "WindowSystem.h"

#include <optional>

namespace {

using Win32MessagesTest = ShownFormTest;

// One message to post and what the form should get for it. The two kinds may differ: a posted
// WM_SYSKEYDOWN is looked for as WM_KEYDOWN.
struct TranslationCase {
    const char* name;
    UINT posted;
    ::WPARAM wParam;
    ::LPARAM lParam;
    // What the form is sent; no message of that kind when null.
    unsigned formMsg;
    // Only WParam and LParam are compared, as the kind has already been picked out by formMsg.
    std::optional<TMessage> expected;
};

// Without this, gtest would print a failing case as raw bytes.
void PrintTo(const TranslationCase& c, std::ostream* out) { *out << c.name; }

class Translation : public Win32MessagesTest, public ::testing::WithParamInterface<TranslationCase> {};

// Posts the case's message, lets the queue run, then looks only at the form's messages of the kind
// formMsg. Other kinds that the post may cause are not checked.
TEST_P(Translation, ReachesTheFormAsItsOwnMessage)
{
    const TranslationCase& c = GetParam();
    ASSERT_TRUE(PostMessageW(hwnd, c.posted, c.wParam, c.lParam));
    Drain();
    const std::vector<TMessage> got = form->Of(c.formMsg);
    if (!c.expected) {
        EXPECT_TRUE(got.empty());
        return;
    }
    // Exactly one, so a message delivered twice fails as well.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].WParam, c.expected->WParam);
    EXPECT_EQ(got[0].LParam, c.expected->LParam);
}

// The pointer left of and above the window, as a captured mouse reports it.
const ::LPARAM kOutside = MakeLParam(static_cast<unsigned>(-5), static_cast<unsigned>(-7));
// The low word holds the keys, the high word the signed turn: one notch down is -120, which is
// 0xFF88 in 16 bits.
const ::WPARAM kWheelDown = MakeWParam(MK_SHIFT, static_cast<unsigned>(-WHEEL_DELTA));

// Key data must pass through unchanged: AutoRepeat's 0x414B0001 has bit 30 set, the key having
// been down already, and AltKeyIsAKey's 0x20310001 has bit 29 set for Alt. VK_F1 + 9 is F10, which
// Windows reports as a system key even without Alt.
INSTANTIATE_TEST_SUITE_P(
    Win32, Translation,
    ::testing::Values(
        TranslationCase{"Letter", WM_KEYDOWN, 'T', 0x00140001, WM_KEYDOWN, TMessage{WM_KEYDOWN, 'T', 0x00140001}},
        TranslationCase{"AutoRepeat", WM_KEYDOWN, VK_LEFT, 0x414B0001, WM_KEYDOWN,
                        TMessage{WM_KEYDOWN, VK_LEFT, 0x414B0001}},
        TranslationCase{"AltKeyIsAKey", WM_SYSKEYDOWN, 'N', 0x20310001, WM_KEYDOWN,
                        TMessage{WM_KEYDOWN, 'N', 0x20310001}},
        TranslationCase{"F10IsAKey", WM_SYSKEYDOWN, VK_F1 + 9, 0x00440001, WM_KEYDOWN,
                        TMessage{WM_KEYDOWN, VK_F1 + 9, 0x00440001}},
        TranslationCase{"KeyOutsideTheSetIsDropped", WM_KEYDOWN, 0x7C /* F13 */, 0x00640001, WM_KEYDOWN, std::nullopt},
        TranslationCase{"ImeKeyIsDropped", WM_KEYDOWN, 0xE5 /* VK_PROCESSKEY */, 0, WM_KEYDOWN, std::nullopt},
        TranslationCase{"LeftButton", WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MakeLParam(10, 20), WM_LBUTTONDOWN,
                        TMessage{WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MakeLParam(10, 20)}},
        TranslationCase{"RightRelease", WM_RBUTTONUP, 0, MakeLParam(300, 200), WM_RBUTTONUP,
                        TMessage{WM_RBUTTONUP, 0, MakeLParam(300, 200)}},
        TranslationCase{"MiddleButton", WM_MBUTTONDOWN, MK_MBUTTON, MakeLParam(1, 2), WM_MBUTTONDOWN,
                        TMessage{WM_MBUTTONDOWN, MK_MBUTTON, MakeLParam(1, 2)}},
        TranslationCase{"MoveOutsideTheWindow", WM_MOUSEMOVE, MK_LBUTTON, kOutside, WM_MOUSEMOVE,
                        TMessage{WM_MOUSEMOVE, MK_LBUTTON, kOutside}},
        TranslationCase{"WheelIn120ths", WM_MOUSEWHEEL, kWheelDown, MakeLParam(700, 500), WM_MOUSEWHEEL,
                        TMessage{WM_MOUSEWHEEL, kWheelDown, MakeLParam(700, 500)}},
        TranslationCase{"SizeRestored", WM_SIZE, SIZE_RESTORED, MakeLParam(200, 100), WM_SIZE,
                        TMessage{WM_SIZE, SIZE_RESTORED, MakeLParam(200, 100)}},
        TranslationCase{"SizeMaximized", WM_SIZE, SIZE_MAXIMIZED, MakeLParam(1280, 990), WM_SIZE,
                        TMessage{WM_SIZE, SIZE_MAXIMIZED, MakeLParam(1280, 990)}},
        TranslationCase{"MinimizedHasNoSize", WM_SIZE, 1 /* SIZE_MINIMIZED */, 0, WM_SIZE, std::nullopt},
        TranslationCase{"KeyMenuIsNoCommand", WM_SYSCOMMAND, SC_KEYMENU, 't', WM_SYSCOMMAND, std::nullopt}),
    [](const ::testing::TestParamInfo<TranslationCase>& info) { return std::string(info.param.name); });

TEST_F(Win32MessagesTest, CloseAsksTheFormAndKeepsTheWindow)
{
    int asked = 0;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        ++asked;
        // Refuses the close, so the window must still exist and be shown afterwards.
        action = TCloseAction::caNone;
    };
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    Drain();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(form->Visible());
}

// The thread's keyboard state is what Windows gives a key message.
TEST_F(Win32MessagesTest, KeyCarriesTheModifiersOfItsMessage)
{
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), std::begin(held));
    // The high bit, 0x80, marks a key as down. The general code and the left key's are set
    // together, as they are for a real press.
    held[VK_SHIFT] = held[VK_LSHIFT] = 0x80;
    held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
    // Alt is cleared because the test expects exactly Shift and Ctrl.
    held[VK_MENU] = held[VK_LMENU] = 0;
    SetKeyboardState(held);
    PostMessageW(hwnd, WM_KEYDOWN, 'A', 0x001E0001);
    Drain();
    // Put back before the first ASSERT, which would leave the test on failure with Shift and Ctrl
    // still held for the thread.
    SetKeyboardState(saved);
    ASSERT_EQ(form->keyShifts.size(), 1u);
    EXPECT_EQ(form->keyShifts[0], TShiftState(TShiftState::Shift | TShiftState::Ctrl));
}

// The capture must last until the last button is up. Left and right go down, then left comes up
// while its wParam still names the right button, so the window keeps the mouse; the right release
// with wParam 0 ends it.
TEST_F(Win32MessagesTest, HeldButtonKeepsTheMouse)
{
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    PostMessageW(hwnd, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MakeLParam(5, 5));
    PostMessageW(hwnd, WM_LBUTTONUP, MK_RBUTTON, MakeLParam(5, 5));
    Drain();
    EXPECT_EQ(GetCapture(), hwnd);
    PostMessageW(hwnd, WM_RBUTTONUP, 0, MakeLParam(5, 5));
    Drain();
    EXPECT_EQ(GetCapture(), nullptr);
}

// Between BeginModalBox and EndModalBox the key and the click must be lost, while the size, which
// is no input, still arrives.
TEST_F(Win32MessagesTest, InputIsDroppedWhileABoxIsOpen)
{
    BeginModalBox();
    PostMessageW(hwnd, WM_KEYDOWN, 'T', 0);
    PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    PostMessageW(hwnd, WM_SIZE, SIZE_RESTORED, MakeLParam(100, 80));
    // Runs before EndModalBox, so that the messages are delivered while the box counts as open.
    Drain();
    EndModalBox();
    EXPECT_TRUE(form->Of(WM_KEYDOWN).empty());
    EXPECT_TRUE(form->Of(WM_LBUTTONDOWN).empty());
    EXPECT_EQ(form->Of(WM_SIZE).size(), 1u);
    // No button release is posted here, so a capture taken for the click would otherwise outlast
    // the test.
    ReleaseCapture();
}

// A real resize: the client size that Windows reports, which is the one
// the form reads.
TEST_F(Win32MessagesTest, ResizeSendsTheClientSize)
{
    // 400 by 300 is the outer size, frame included. The client area is smaller, which the last
    // check relies on to tell the two apart.
    SetWindowPos(hwnd, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Drain();
    const std::vector<TMessage> sizes = form->Of(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(sizes.back().WParam, SIZE_RESTORED);
    // The last size is the one compared, as a resize may send more than one.
    EXPECT_EQ(sizes.back().LParam, MakeLParam(client.right, client.bottom));
    EXPECT_EQ(form->ClientWidth(), client.right);
    EXPECT_EQ(form->ClientHeight(), client.bottom);
    EXPECT_LT(client.right, 400);
}

// The resource's Width and Height count the frame and caption, so they are compared with
// GetWindowRect and not with the client area.
TEST_F(Win32MessagesTest, WindowIsPlacedByItsOuterBounds)
{
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    const TFormResource r = RecordingForm::DefaultResource();
    EXPECT_EQ(outer.left, r.Left);
    EXPECT_EQ(outer.top, r.Top);
    EXPECT_EQ(outer.right - outer.left, r.Width);
    EXPECT_EQ(outer.bottom - outer.top, r.Height);
}

TEST_F(Win32MessagesTest, MaximizeAndRestoreAreToldAsSystemCommands)
{
    form->ShowMaximized();
    Drain();
    EXPECT_TRUE(IsZoomed(hwnd));
    form->Restore();
    Drain();
    EXPECT_FALSE(IsZoomed(hwnd));
    const std::vector<TMessage> commands = form->Of(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 2u);
    // Windows uses the low four bits of a system command for itself, so they are masked off before
    // comparing.
    EXPECT_EQ(commands[0].WParam & 0xFFF0, SC_MAXIMIZE);
    EXPECT_EQ(commands[1].WParam & 0xFFF0, SC_RESTORE);
    const std::vector<TMessage> sizes = form->Of(WM_SIZE);
    ASSERT_FALSE(sizes.empty());
    // The first size on record must be the maximize's own, so none from showing the form may come
    // before it.
    EXPECT_EQ(sizes.front().WParam, SIZE_MAXIMIZED);
    EXPECT_EQ(sizes.back().WParam, SIZE_RESTORED);
}

// Moved to a screen of another scale, the window takes the bounds Windows
// suggests for it there.
TEST_F(Win32MessagesTest, NewScaleTakesTheSuggestedBounds)
{
    RECT suggested{60, 50, 60 + 480, 50 + 360};
    // Sent, not posted: the message carries a pointer to a local RECT, and the window's bounds are
    // read as soon as the call returns. 144 DPI is a scale of 150%, 96 being 100%.
    SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<::LPARAM>(&suggested));
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    EXPECT_EQ(outer.left, 60);
    EXPECT_EQ(outer.top, 50);
    EXPECT_EQ(outer.right - outer.left, 480);
    EXPECT_EQ(outer.bottom - outer.top, 360);
    Drain();
    ASSERT_FALSE(form->Of(WM_SIZE).empty());
    EXPECT_EQ(form->Of(WM_SIZE).back().LParam, MakeLParam(form->ClientWidth(), form->ClientHeight()));
}

// Windows makes one paint of many invalidations.
TEST_F(Win32MessagesTest, InvalidationsComeAsOnePaint)
{
    // Each call only adds to the window's update region. Windows makes the WM_PAINT from it once
    // the queue has nothing else, so five calls before Drain give one.
    for (int i = 0; i < 5; ++i)
        InvalidateRect(hwnd, nullptr, FALSE);
    Drain();
    EXPECT_EQ(form->Of(WM_PAINT).size(), 1u);
}

}  // namespace
