// The keyboard through Windows: real key input (SendInput) to the focused
// form, key-ups and typed text posted to its window, the focus moved
// between windows, and the hook that may take a message before the form
// hears of it.
#include "Win32TestSupport.h"

#include "Keyboard.h"
#include "NativeAccess.h"

#include <string>

namespace {

using Win32KeyboardTest = ShownFormTest;

// Makes the form's window the one that gets the keyboard; true once it has.
bool Focus(::HWND hwnd)
{
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    Drain();
    return GetFocus() == hwnd;
}

INPUT Key(WORD vk, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// One UTF-16 unit typed as a key of its own, as an on-screen keyboard or
// an input method types it.
INPUT Unit(wchar_t unit, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

std::vector<unsigned> KindsOf(const std::vector<TMessage>& messages)
{
    std::vector<unsigned> kinds;
    for (const TMessage& m : messages)
        if (m.Msg == WM_KEYDOWN || m.Msg == WM_KEYUP || m.Msg == WM_CHAR)
            kinds.push_back(m.Msg);
    return kinds;
}

std::u16string Typed(const RecordingForm& form)
{
    std::u16string units;
    for (const TMessage& m : form.Of(WM_CHAR))
        units += static_cast<char16_t>(m.WParam);
    return units;
}

TEST_F(Win32KeyboardTest, ARealKeyPressAndReleaseComeDownTypedAndUp)
{
    ASSERT_TRUE(Focus(hwnd));
    bool heldInKeyDown = false;
    form->KeyPreview = true;
    form->OnKeyDown = [&](TObject*, std::uint16_t&, TShiftState) { heldInKeyDown = KeyHeld('W'); };
    INPUT press = Key('W', false);
    ASSERT_EQ(SendInput(1, &press, sizeof press), 1u);
    Drain();
    EXPECT_TRUE(KeyHeld('W'));
    INPUT release = Key('W', true);
    ASSERT_EQ(SendInput(1, &release, sizeof release), 1u);
    Drain();

    EXPECT_EQ(KindsOf(form->messages), (std::vector<unsigned>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    const std::vector<TMessage> downs = form->Of(WM_KEYDOWN);
    const std::vector<TMessage> ups = form->Of(WM_KEYUP);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(downs[0].WParam, 'W');
    EXPECT_EQ(ups[0].WParam, 'W');
    // Previous state and transition: 0 and 0 going down, 1 and 1 coming up.
    EXPECT_EQ(downs[0].LParam & 0xC0000000, 0);
    EXPECT_EQ(ups[0].LParam & 0xC0000000, 0xC0000000);
    EXPECT_EQ(Typed(*form), u"w");
    EXPECT_TRUE(heldInKeyDown);
    EXPECT_FALSE(KeyHeld('W'));
}

TEST_F(Win32KeyboardTest, TypedTextComesAsItsUtf16Units)
{
    ASSERT_TRUE(Focus(hwnd));
    std::u16string pressed;
    form->KeyPreview = true;
    form->OnKeyPress = [&pressed](TObject*, char16_t& key) { pressed += key; };
    const std::u16string text = u"zażółć\U0001F600";
    std::vector<INPUT> inputs;
    for (const char16_t unit : text) {
        inputs.push_back(Unit(static_cast<wchar_t>(unit), false));
        inputs.push_back(Unit(static_cast<wchar_t>(unit), true));
    }
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)), inputs.size());
    Drain();
    EXPECT_EQ(Typed(*form), text);
    EXPECT_EQ(pressed, text);
    // The keys that carried them (VK_PACKET) are none of the forms' keys.
    EXPECT_TRUE(form->Of(WM_KEYDOWN).empty());
}

struct KeyUpCase {
    const char* name;
    UINT posted;
    ::WPARAM key;
    ::LPARAM keyData;
    bool reaches;
};

void PrintTo(const KeyUpCase& c, std::ostream* out) { *out << c.name; }

class PostedKeyUp : public Win32KeyboardTest, public ::testing::WithParamInterface<KeyUpCase> {};

TEST_P(PostedKeyUp, ReachesTheFormWithItsKeyData)
{
    const KeyUpCase& c = GetParam();
    ASSERT_TRUE(PostMessageW(hwnd, c.posted, c.key, c.keyData));
    Drain();
    const std::vector<TMessage> ups = form->Of(WM_KEYUP);
    if (!c.reaches) {
        EXPECT_TRUE(ups.empty());
        return;
    }
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].WParam, c.key);
    EXPECT_EQ(ups[0].LParam, c.keyData);
}

INSTANTIATE_TEST_SUITE_P(
    Win32, PostedKeyUp,
    ::testing::Values(KeyUpCase{"Letter", WM_KEYUP, 'T', static_cast<::LPARAM>(0xC0140001u), true},
                      KeyUpCase{"F12", WM_KEYUP, VK_F12, static_cast<::LPARAM>(0xC0580001u), true},
                      KeyUpCase{"AltKeyUpIsAKeyUp", WM_SYSKEYUP, 'N', static_cast<::LPARAM>(0xE0310001u), true},
                      KeyUpCase{"KeyOutsideTheSetIsDropped", WM_KEYUP, 0x7C /* F13 */,
                                static_cast<::LPARAM>(0xC0640001u), false}),
    [](const ::testing::TestParamInfo<KeyUpCase>& info) { return std::string(info.param.name); });

TEST_F(Win32KeyboardTest, FocusComesAndGoes)
{
    ::HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(Focus(hwnd));
    SetFocus(other);
    Drain();
    std::vector<unsigned> focus;
    for (const TMessage& m : form->messages)
        if (m.Msg == WM_SETFOCUS || m.Msg == WM_KILLFOCUS)
            focus.push_back(m.Msg);
    // Its end would give the focus back to the form.
    DestroyWindow(other);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), WM_KILLFOCUS);
    EXPECT_NE(std::find(focus.begin(), focus.end(), WM_SETFOCUS), focus.end());
}

// The hook sees the raw MSG first; what it takes no form hears of.
TEST_F(Win32KeyboardTest, TheNativeHookMayTakeAMessage)
{
    std::vector<UINT> seen;
    SetNativeEventFilter([&](void* event) {
        const MSG* message = static_cast<const MSG*>(event);
        if (message->hwnd == hwnd)
            seen.push_back(message->message);
        return message->message == WM_KEYDOWN;
    });
    PostMessageW(hwnd, WM_KEYDOWN, 'T', 0x00140001);
    PostMessageW(hwnd, WM_KEYUP, 'T', static_cast<::LPARAM>(0xC0140001u));
    Drain();
    SetNativeEventFilter(nullptr);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
    EXPECT_TRUE(form->Of(WM_KEYDOWN).empty());
    EXPECT_EQ(form->Of(WM_KEYUP).size(), 1u);
    EXPECT_EQ(NativeWindowOf(*form), hwnd);
}

}  // namespace
