// Key releases, typed text and the keyboard focus, from SDL events through
// the real translation: the messages a form is sent, their Win32 key data,
// the form's handlers and the key-state query.
#include "TestForm.h"

#include "Keyboard.h"
#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

using namespace orvex::sdl;

namespace {

// One logged message. Equality covers every field, held included, so an expected list also pins
// down when the key state changes relative to the message.
struct KeyMessage {
    unsigned msg;
    WPARAM wParam;
    LPARAM lParam;
    bool held;  // GetKeyState of the message's key while it was handled
    bool operator==(const KeyMessage& o) const
    {
        return msg == o.msg && wParam == o.wParam && lParam == o.lParam && held == o.held;
    }
};

std::ostream& operator<<(std::ostream& out, const KeyMessage& m)
{
    // GoogleTest prints unequal entries through this operator. The stream goes back to decimal
    // before the end, or later numbers in the same report would come out in hex.
    return out << "{0x" << std::hex << m.msg << ", 0x" << m.wParam << ", 0x" << m.lParam << std::dec
               << (m.held ? ", held}" : ", not held}");
}

// Records the keyboard's messages as the form's WndProc sees them.
class KeyLogForm : public TestForm {
public:
    using TestForm::TestForm;

    void WndProc(TMessage& message) override
    {
        switch (message.Msg) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            // The entry is taken before the base form runs, so it shows the message as it arrived.
            // WM_CHAR is left out of the key query because its wParam is a UTF-16 unit, not a
            // virtual key: 'a' is 0x61, which as a key code is VK_NUMPAD1.
            log.push_back({message.Msg, message.WParam, message.LParam,
                           message.Msg != WM_CHAR && KeyHeld(static_cast<int>(message.WParam))});
            break;
        default:
            break;
        }
        TestForm::WndProc(message);
    }

    std::vector<KeyMessage> log;
};

Uint32 WindowId(TForm& form) { return SDL_GetWindowID(SdlWindowOf(form.Handle())); }

// The modifiers travel in the event itself, so a test can give Ctrl or Alt without pressing that
// key first. The scancode comes from the same lookup as in KeyData, so the two agree under any
// keyboard layout.
void PushKeyEvent(TForm& form, bool down, SDL_Keycode key, bool repeat = false, Uint16 mod = 0)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = WindowId(form);
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
}

void PushText(TForm& form, const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = WindowId(form);
    // The copy stops one byte short of the array, and the event starts zeroed, so the text stays
    // null-terminated. Longer text would be cut, possibly inside a UTF-8 sequence.
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
}

void PushFocus(TForm& form, bool gained)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = WindowId(form);
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
}

// Win32's key data: repeat count 1, the scan code, previous state and
// transition bits.
LPARAM KeyData(SDL_Keycode key, bool wasDown, bool goingUp)
{
    // With scancode 26 (0x1A) for W, a first press gives 0x001A0001, a repeat 0x401A0001 and a
    // release 0xC01A0001. The arithmetic is unsigned because bit 31 is set.
    return static_cast<LPARAM>(1u | ((SDL_GetScancodeFromKey(key) & 0xFFu) << 16) | (wasDown ? 1u << 30 : 0u) |
                               (goingUp ? 1u << 31 : 0u));
}

std::vector<WPARAM> CharsOf(const std::vector<KeyMessage>& log)
{
    std::vector<WPARAM> units;
    for (const KeyMessage& m : log)
        if (m.msg == WM_CHAR)
            units.push_back(m.wParam);
    return units;
}

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<KeyLogForm>();
        // Showing the window can queue messages of its own. They are drained first and the log and
        // frame count cleared after, so each test sees only what it pushes.
        SettleEvents();
        form->log.clear();
        form->frames = 0;
    }
    void TearDown() override { form.reset(); }

    DialogRecorder dialogs;
    std::unique_ptr<KeyLogForm> form;
};

TEST_F(KeyboardTest, AHeldKeyComesDownRepeatsAndComesUpInOrder)
{
    std::vector<std::string> handlers;
    form->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) { handlers.push_back("down " + std::to_string(key)); };
    form->OnKeyUp = [&](TObject*, std::uint16_t& key, TShiftState shift) {
        handlers.push_back("up " + std::to_string(key));
        // Ctrl is set on the release event alone and is never pressed, so the handler's shift
        // state has to follow that event's modifiers.
        EXPECT_TRUE(shift.Contains(TShiftState::Ctrl));
    };
    PushKeyEvent(*form, true, SDLK_w);
    PushKeyEvent(*form, true, SDLK_w, true);
    // Pumped before the release is pushed, so that the state between press and release can be
    // checked.
    PumpEvents();
    EXPECT_TRUE(KeyHeld('W'));
    PushKeyEvent(*form, false, SDLK_w, false, KMOD_LCTRL);
    PumpEvents();

    // The held column expects the key state to be updated before the form gets the message:
    // already down during the first WM_KEYDOWN, already up during WM_KEYUP.
    const std::vector<KeyMessage> expected{
        {WM_KEYDOWN, 'W', KeyData(SDLK_w, false, false), true},
        {WM_KEYDOWN, 'W', KeyData(SDLK_w, true, false), true},
        {WM_KEYUP, 'W', KeyData(SDLK_w, true, true), false},
    };
    EXPECT_EQ(form->log, expected);
    EXPECT_EQ(handlers, (std::vector<std::string>{"down 87", "down 87", "up 87"}));
    EXPECT_FALSE(KeyHeld('W'));
}

TEST_F(KeyboardTest, AltIsInTheKeyDataAsWin32PutsItForSystemKeys)
{
    PushKeyEvent(*form, true, SDLK_n, false, KMOD_LALT);
    PushKeyEvent(*form, false, SDLK_n, false, KMOD_LALT);
    PumpEvents();
    ASSERT_EQ(form->log.size(), 2u);
    // Bit 29 is Win32's context code, set while Alt is down. It is added to the usual key data on
    // the press and on the release.
    EXPECT_EQ(form->log[0].lParam, KeyData(SDLK_n, false, false) | (1 << 29));
    EXPECT_EQ(form->log[1].lParam, KeyData(SDLK_n, true, true) | (1 << 29));
}

TEST_F(KeyboardTest, TheFrameworkActsOnKeyDownsOnly)
{
    int closes = 0;
    form->OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
    PushKeyEvent(*form, false, SDLK_ESCAPE);
    PushKeyEvent(*form, false, SDLK_RETURN);
    PushKeyEvent(*form, false, SDLK_F1);
    PumpEvents();
    // The three releases did reach the form, so the zeros below are not due to lost events.
    EXPECT_EQ(form->log.size(), 3u);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(form->FullScreen);
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(form->frames, 0);
}

TEST_F(KeyboardTest, TypedTextComesAsItsUtf16Units)
{
    std::u16string pressed;
    form->OnKeyPress = [&pressed](TObject*, char16_t& key) { pressed += key; };
    PushText(*form, "zażółć");
    // Outside the Basic Multilingual Plane: a surrogate pair.
    PushText(*form, "\xF0\x9F\x98\x80");
    PumpEvents();
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00.
    const std::vector<WPARAM> units{'z', 'a', 0x017C, 0x00F3, 0x0142, 0x0107, 0xD83D, 0xDE00};
    EXPECT_EQ(CharsOf(form->log), units);
    EXPECT_EQ(pressed, u"zażółć\U0001F600");
}

TEST_F(KeyboardTest, IllFormedTextComesAsReplacementCharacters)
{
    PushText(*form, "a\xC3(\xED\xA0\x80");
    PumpEvents();
    // 0xC3 opens a two-byte sequence that '(' cannot finish, so it becomes one replacement and '('
    // survives. ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids, and each of its
    // three bytes is replaced separately.
    EXPECT_EQ(CharsOf(form->log), (std::vector<WPARAM>{'a', 0xFFFD, '(', 0xFFFD, 0xFFFD, 0xFFFD}));
}

TEST_F(KeyboardTest, ControlKeysTypeTheirCharactersAsOnWindows)
{
    PushKeyEvent(*form, true, SDLK_BACKSPACE);
    PushKeyEvent(*form, true, SDLK_TAB);
    // With Ctrl they type nothing; other keys type through text input only.
    PushKeyEvent(*form, true, SDLK_BACKSPACE, false, KMOD_LCTRL);
    PushKeyEvent(*form, true, SDLK_a);
    PumpEvents();
    EXPECT_EQ(CharsOf(form->log), (std::vector<WPARAM>{0x08, 0x09}));
}

TEST_F(KeyboardTest, FocusComesAndGoesAndTheKeysHeldAreForgotten)
{
    PushFocus(*form, true);
    PushKeyEvent(*form, true, SDLK_LEFT);
    // The focus goes while Left is still down and no release follows, so only the focus loss can
    // clear the key.
    PushFocus(*form, false);
    PumpEvents();
    ASSERT_EQ(form->log.size(), 3u);
    EXPECT_EQ(form->log[0].msg, WM_SETFOCUS);
    EXPECT_EQ(form->log[1].msg, WM_KEYDOWN);
    EXPECT_EQ(form->log[2].msg, WM_KILLFOCUS);
    EXPECT_FALSE(KeyHeld(VK_LEFT));
}

TEST_F(KeyboardTest, EitherShiftKeyHoldsShift)
{
    PushKeyEvent(*form, true, SDLK_LSHIFT);
    PushKeyEvent(*form, true, SDLK_RSHIFT);
    // The right key is still down here. A single flag for both keys would be cleared by this
    // release.
    PushKeyEvent(*form, false, SDLK_LSHIFT);
    PumpEvents();
    EXPECT_TRUE(KeyHeld(VK_SHIFT));
    PushKeyEvent(*form, false, SDLK_RSHIFT);
    PumpEvents();
    EXPECT_FALSE(KeyHeld(VK_SHIFT));
}

TEST_F(KeyboardTest, APressTogglesTheKeyAndARepeatDoesNot)
{
    // The toggle bit may carry over from earlier tests, so it is compared with its value before
    // the press. If the repeat toggled too, the two changes would cancel out and the bit would end
    // where it began.
    const bool before = (GetKeyState(VK_F5) & 1) != 0;
    PushKeyEvent(*form, true, SDLK_F5);
    PushKeyEvent(*form, true, SDLK_F5, true);
    PushKeyEvent(*form, false, SDLK_F5);
    PumpEvents();
    EXPECT_NE((GetKeyState(VK_F5) & 1) != 0, before);
    // Codes that name no virtual key, zero or beyond the 8-bit range, read as neither down nor
    // toggled.
    EXPECT_EQ(GetKeyState(0), 0);
    EXPECT_EQ(GetKeyState(0x1234), 0);
}

}  // namespace
