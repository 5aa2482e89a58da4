// Real keys through the X server (XTEST, by xdotool): a press and a
// release of a held key, and typed Polish text, reach the focused form as
// the messages Win32 would send.
#include "TestForm.h"

#include "Keyboard.h"
#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// Records the key and character messages the form is sent.
class KeyRecordingForm : public TestForm {
public:
    using TestForm::TestForm;

    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_KEYDOWN || message.Msg == WM_KEYUP || message.Msg == WM_CHAR)
            messages.push_back(message);
        TestForm::WndProc(message);
    }

    std::vector<TMessage> Of(unsigned msg) const
    {
        std::vector<TMessage> found;
        for (const TMessage& m : messages)
            if (m.Msg == msg)
                found.push_back(m);
        return found;
    }

    std::vector<TMessage> messages;
};

class RealKeyboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is missing";
        form = MakeShownForm<KeyRecordingForm>();
        SettleEvents();
        ASSERT_TRUE(TakeKeyboard());
        form->messages.clear();
    }
    void TearDown() override { form.reset(); }

    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 250 && !done(); ++round)
            PumpEvents();
        return done();
    }

    // No window manager gives the focus here: the form takes it.
    bool TakeKeyboard()
    {
        SDL_Window* window = SdlWindowOf(form->Handle());
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        return PumpUntil([window] { return SDL_GetKeyboardFocus() == window; });
    }

    DialogRecorder dialogs;
    std::unique_ptr<KeyRecordingForm> form;
};

TEST_F(RealKeyboard, APressAndAReleaseComeDownTypedAndUp)
{
    ASSERT_TRUE(Xdo("keydown w"));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_KEYDOWN).empty(); }));
    EXPECT_TRUE(KeyHeld('W'));
    ASSERT_TRUE(Xdo("keyup w"));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_KEYUP).empty(); }));
    EXPECT_FALSE(KeyHeld('W'));

    std::vector<unsigned> kinds;
    for (const TMessage& m : form->messages)
        kinds.push_back(m.Msg);
    // X repeats a key held long enough; the first press comes first, the
    // release last, the character of the press between.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), WM_KEYDOWN);
    EXPECT_EQ(kinds[1], WM_CHAR);
    EXPECT_EQ(kinds.back(), WM_KEYUP);
    const TMessage down = form->Of(WM_KEYDOWN).front();
    const TMessage up = form->Of(WM_KEYUP).back();
    EXPECT_EQ(down.WParam, 'W');
    EXPECT_EQ(up.WParam, 'W');
    EXPECT_EQ(down.LParam & 0xC0000000, 0);
    EXPECT_EQ(up.LParam & 0xC0000000, 0xC0000000);
    EXPECT_EQ(form->Of(WM_CHAR).front().WParam, 'w');
}

TEST_F(RealKeyboard, TypedPolishTextComesAsItsUtf16Units)
{
    // xdotool lends a spare key to each letter outside the keyboard's map
    // and takes it back after: the press is read as the letter only while
    // it is lent, so the loop keeps reading, briskly, while xdotool types.
    ASSERT_TRUE(Xdo("type --delay 100 'zażółć' &"));
    const std::u16string expected = u"zażółć";
    std::u16string typed;
    for (int round = 0; round < 2500 && typed.size() < expected.size(); ++round) {
        Application.ProcessMessages();
        SDL_Delay(2);
        typed.clear();
        for (const TMessage& m : form->Of(WM_CHAR))
            typed += static_cast<char16_t>(m.WParam);
    }
    EXPECT_EQ(typed, expected);
}

// SDL types nothing for them; the platform types them once, as Windows.
TEST_F(RealKeyboard, ControlKeysTypeTheirCharacterOnce)
{
    ASSERT_TRUE(Xdo("key BackSpace Tab"));
    ASSERT_TRUE(PumpUntil([this] { return form->Of(WM_KEYUP).size() >= 2; }));
    PumpEvents();
    std::vector<WPARAM> typed;
    for (const TMessage& m : form->Of(WM_CHAR))
        typed.push_back(m.WParam);
    EXPECT_EQ(typed, (std::vector<WPARAM>{0x08, 0x09}));
}

}  // namespace
