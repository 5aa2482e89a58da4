// Input that comes faster than the program reads it, through the real X
// connection: far more than Xlib's queue keeps (so most of it is set aside
// and goes on in batches, the common keys made outside SDL, the rest
// through SDL), and every key and button still reaches the form as a
// message in the order sent, with the modifier held at the time and the
// typed character.
#include "Application.h"
#include "GlTestSupport.h"

#include "sdl/InputIntake.h"
#include "sdl/NativeWindow.h"
#include "sdl/X11Window.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <chrono>
#include <string>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

// The key-downs, typed characters and left button messages, a text each.
class RecordingForm : public TForm {
public:
    explicit RecordingForm(TComponent* owner) : TForm(owner, Resource()) {}

    void WndProc(TMessage& message) override
    {
        Record(message);
        TForm::WndProc(message);
    }

    std::vector<std::string> seen;

private:
    void Record(const TMessage& message)
    {
        const bool shift = KeyShiftState().Contains(TShiftState::Shift);
        switch (message.Msg) {
        case WM_KEYDOWN:
            seen.push_back(std::string("down ") + KeyName(message.WParam) + (shift ? " shift" : ""));
            break;
        case WM_CHAR:
            seen.push_back(std::string("char ") + static_cast<char>(message.WParam));
            break;
        case WM_LBUTTONDOWN:
            seen.push_back("button down");
            break;
        case WM_LBUTTONUP:
            seen.push_back("button up");
            break;
        default:
            break;
        }
    }

    static std::string KeyName(WPARAM key)
    {
        if (key == VK_SHIFT)
            return "Shift";
        return std::string(1, static_cast<char>(key));
    }

    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Width = 100;
        resource.Height = 80;
        resource.Caption = "intake";
        return resource;
    }
};

// A second client that types and clicks through the server itself
// (XTEST), so that the server's keyboard is as the events say.
class Sender {
public:
    explicit Sender(Window window) : display_(XOpenDisplay(nullptr)), window_(window) {}
    ~Sender()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    bool Open() const
    {
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
    }

    // The keyboard's focus and the pointer in the window.
    void Aim()
    {
        XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        XWarpPointer(display_, None, window_, 0, 0, 0, 0, 10, 10);
        XSync(display_, False);
    }

    void Key(bool press, KeySym symbol)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), press, CurrentTime);
    }

    void Button(bool press) { XTestFakeButtonEvent(display_, Button1, press, CurrentTime); }

    void Sync() { XSync(display_, False); }

private:
    Display* display_;
    Window window_;
};

TEST(InputIntake, AFloodReachesTheFormWholeAndInOrder)
{
    DialogRecorder dialogs;
    Application.Initialize();
    auto* form = new RecordingForm(nullptr);
    form->Show();
    Application.ProcessMessages();
    const X11Window x11 = X11Of(SdlWindowOf(form->Handle()));
    ASSERT_NE(x11.display, nullptr);
    Sender sender(x11.window);
    ASSERT_TRUE(sender.Open());
    sender.Aim();
    // The focus and the pointer have come before the flood does.
    for (int i = 0; i < 20; ++i)
        Application.HandleMessage(10);
    form->seen.clear();

    // Common keys (made outside SDL) and the button (SDL's), Shift (SDL's)
    // held over the middle of the flood, far past 128 events in all. Under
    // XTEST's flood the server gives most events the same millisecond, so
    // a release that a press of the same key follows anywhere in the queue
    // is an auto-repeat to SDL: releases and the repeat flag are not
    // compared, and Shift is pressed once.
    std::vector<std::string> expected;
    const auto type = [&](KeySym symbol, const char* down, const char* typed) {
        sender.Key(true, symbol);
        sender.Key(false, symbol);
        expected.push_back(down);
        expected.push_back(typed);
    };
    const auto click = [&] {
        sender.Button(true);
        sender.Button(false);
        expected.push_back("button down");
        expected.push_back("button up");
    };
    for (int round = 0; round < 150; ++round) {
        type(XK_a, "down A", "char a");
        click();
        type(XK_1, "down 1", "char 1");
    }
    sender.Key(true, XK_Shift_L);
    expected.push_back("down Shift shift");
    for (int round = 0; round < 150; ++round) {
        type(XK_b, "down B shift", "char B");
        click();
    }
    sender.Key(false, XK_Shift_L);
    for (int round = 0; round < 150; ++round) {
        type(XK_a, "down A", "char a");
        type(XK_Return, "down \r", "char \r");
    }
    sender.Sync();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (form->seen.size() < expected.size() && std::chrono::steady_clock::now() < deadline)
        Application.HandleMessage(50);
    ASSERT_EQ(form->seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_EQ(form->seen[i], expected[i]) << "message " << i;
    delete form;
    Application.Initialize();
}

// The window system stopped and started again: the new connection's input
// is watched as the first one's was, and set aside past what Xlib keeps.
TEST(InputIntake, IsWatchedOnTheConnectionOfARestart)
{
    DialogRecorder dialogs;
    for (int start = 0; start < 2; ++start) {
        Application.Initialize();
        auto* form = new RecordingForm(nullptr);
        form->Show();
        Application.ProcessMessages();
        const X11Window x11 = X11Of(SdlWindowOf(form->Handle()));
        ASSERT_NE(x11.display, nullptr);
        Sender sender(x11.window);
        ASSERT_TRUE(sender.Open());
        sender.Aim();
        for (int i = 0; i < 20; ++i)
            Application.HandleMessage(10);
        for (int i = 0; i < 200; ++i) {
            sender.Key(true, XK_a);
            sender.Key(false, XK_a);
        }
        sender.Sync();
        XSync(x11.display, False);
        XEventsQueued(x11.display, QueuedAfterReading);
        EXPECT_GT(DeferredInputCount(), 0u) << "start " << start;
        delete form;
        Application.Finalize();
    }
    Application.Initialize();
}

}  // namespace
