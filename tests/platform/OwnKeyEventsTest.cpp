// The key events made outside SDL under a flood are SDL's own: for every
// key of the test server's keyboard that is made outside SDL, with no
// modifier, Shift and Ctrl, the key-down and typed text equal what SDL
// makes of the same X event.
#include "Application.h"
#include "GlTestSupport.h"

#include "sdl/NativeWindow.h"
#include "sdl/OwnKeyEvents.h"
#include "sdl/X11Window.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

class BareForm : public TForm {
public:
    explicit BareForm(TComponent* owner) : TForm(owner, Resource()) {}

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Width = 100;
        resource.Height = 80;
        resource.Caption = "keys";
        return resource;
    }
};

// What a key press became in SDL's queue.
struct Made {
    bool keyDown = false;
    SDL_Keysym keysym{};
    Uint8 repeat = 0;
    Uint32 windowId = 0;
    std::string text;
};

Made TakeQueue()
{
    Made made;
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {
        if (event.type == SDL_KEYDOWN) {
            made.keyDown = true;
            made.keysym = event.key.keysym;
            made.repeat = event.key.repeat;
            made.windowId = event.key.windowID;
        } else if (event.type == SDL_TEXTINPUT) {
            made.text += event.text.text;
            made.windowId = event.text.windowID;
        }
    }
    return made;
}

class OwnKeyEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Application.Initialize();
        form = new BareForm(nullptr);
        form->Show();
        x11 = X11Of(SdlWindowOf(form->Handle()));
        ASSERT_NE(x11.display, nullptr);
        // SDL gives key events to the window it knows has the focus.
        XSetInputFocus(x11.display, x11.window, RevertToParent, CurrentTime);
        for (int i = 0; i < 200 && SDL_GetKeyboardFocus() != SdlWindowOf(form->Handle()); ++i) {
            SDL_PumpEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(SDL_GetKeyboardFocus(), SdlWindowOf(form->Handle()));
        TakeQueue();
    }
    void TearDown() override
    {
        delete form;
        Application.Initialize();
    }

    XKeyEvent KeyEvent(int type, unsigned keycode, unsigned state) const
    {
        XKeyEvent event{};
        event.type = type;
        event.display = x11.display;
        event.window = x11.window;
        event.root = DefaultRootWindow(x11.display);
        event.time = ++time;
        event.state = state;
        event.keycode = keycode;
        event.same_screen = True;
        return event;
    }

    // SDL's own making of the event, read from the queue as Xlib read it.
    Made SdlMakes(XKeyEvent event) const
    {
        XEvent any{};
        any.xkey = event;
        XPutBackEvent(x11.display, &any);
        SDL_PumpEvents();
        return TakeQueue();
    }

    void Release(unsigned keycode, unsigned state) const
    {
        SdlMakes(KeyEvent(KeyRelease, keycode, state));
    }

    DialogRecorder dialogs;
    BareForm* form = nullptr;
    X11Window x11;
    mutable Time time = 1000;
};

TEST_F(OwnKeyEventsTest, KeyDownAndTextAreSdlsOwn)
{
    struct State {
        const char* name;
        unsigned mask;
    };
    const State states[] = {{"no modifier", 0}, {"Shift", ShiftMask}, {"Ctrl", ControlMask}};
    int own = 0;
    for (const State& state : states) {
        for (unsigned keycode = 8; keycode < 256; ++keycode) {
            XKeyEvent press = KeyEvent(KeyPress, keycode, state.mask);
            if (!IsOwnKeyPress(press))
                continue;
            ++own;
            PushOwnKeyPress(press, false);
            const Made ours = TakeQueue();
            const Made sdls = SdlMakes(KeyEvent(KeyPress, keycode, state.mask));
            Release(keycode, state.mask);
            SCOPED_TRACE("keycode " + std::to_string(keycode) + ", " + state.name);
            ASSERT_TRUE(sdls.keyDown);
            ASSERT_TRUE(ours.keyDown);
            EXPECT_EQ(ours.keysym.scancode, sdls.keysym.scancode);
            EXPECT_EQ(ours.keysym.sym, sdls.keysym.sym);
            EXPECT_EQ(ours.keysym.mod, sdls.keysym.mod);
            EXPECT_EQ(ours.repeat, sdls.repeat);
            EXPECT_EQ(ours.windowId, sdls.windowId);
            EXPECT_EQ(ours.text, sdls.text);
        }
    }
    // Letters, digits, F1 to F12, the editing and punctuation keys, three times.
    EXPECT_GE(own, 3 * 60);
}

}  // namespace
