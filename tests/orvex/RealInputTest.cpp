// The rest of the input through the X server: the middle and side buttons
// and the horizontal wheel from XTEST (xdotool), the clipboard through
// another X client (xclip), files from a real XDND drag (x_drop, the
// tests' own source), and the captured cursor, whose grab the server
// itself tells.
#include "InputForm.h"

#include "Clipboard.h"
#include "sdl/NativeWindow.h"
#include "sdl/X11Window.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace orvex;
using namespace orvex::sdl;

namespace {

bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }
bool Xdo(const std::string& arguments) { return Shell("xdotool " + arguments); }
bool Have(const char* tool) { return Shell(std::string("command -v ") + tool + " >/dev/null 2>&1"); }

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

const char kPolish[] = "Zażółć gęślą jaźń — ĄĆĘŁŃÓŚŹŻ";

class RealInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Have("xdotool"))
            GTEST_SKIP() << "xdotool is missing";
        form = MakeShownForm<InputForm>();
        SettleEvents();
        ASSERT_TRUE(PlaceAndFocus());
        form->messages.clear();
    }
    void TearDown() override
    {
        if (form)
            form->SetCursorMode(TCursorMode::cmNormal);
        form.reset();
    }

    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 250 && !done(); ++round)
            PumpEvents();
        return done();
    }

    SDL_Window* Sdl() { return SdlWindowOf(form->Handle()); }

    // Away from the other tests' windows, with the focus and the pointer in
    // it at (30, 40).
    bool PlaceAndFocus()
    {
        SDL_Window* window = Sdl();
        SDL_SetWindowPosition(window, 1000, 800);
        if (!PumpUntil([this, window] {
                SDL_GetWindowPosition(window, &left, &top);
                return left == 1000 && top == 800;
            }))
            return false;
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        return Xdo("mousemove " + At(left + 30, top + 40)) &&
               PumpUntil([window] { return SDL_GetMouseFocus() == window && SDL_GetKeyboardFocus() == window; });
    }

    // Asks the server whether another client holds the pointer: a grab of
    // our own fails then. The asking grab is confined (to the whole
    // screen): the X server lifts the holder's confinement when a grab
    // without one is asked for, even one that fails.
    bool PointerGrabbedByAnother()
    {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return false;
        const Window root = DefaultRootWindow(display);
        const int status =
            XGrabPointer(display, root, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, root, None, CurrentTime);
        if (status == GrabSuccess)
            XUngrabPointer(display, CurrentTime);
        XCloseDisplay(display);
        return status == AlreadyGrabbed;
    }

    // Where the server has the pointer, in root pixels.
    std::pair<int, int> PointerAt()
    {
        const X11Window x11 = X11Of(Sdl());
        Window root = 0, child = 0;
        int rootX = -1, rootY = -1, x = 0, y = 0;
        unsigned buttons = 0;
        XQueryPointer(x11.display, x11.window, &root, &child, &rootX, &rootY, &x, &y, &buttons);
        return {rootX, rootY};
    }
    bool PointerInside()
    {
        const auto [x, y] = PointerAt();
        return x >= left && x < left + form->ClientWidth() && y >= top && y < top + form->ClientHeight();
    }

    DialogRecorder dialogs;
    std::unique_ptr<InputForm> form;
    int left = 0;
    int top = 0;
};

struct ButtonCase {
    const char* name;
    int xButton;  // X's button number, as XTEST presses it
    unsigned down;
    unsigned up;
    unsigned highWord;  // XBUTTON1, XBUTTON2; 0 for the middle button
    WPARAM heldFlag;
};

TEST_F(RealInput, MiddleAndSideButtonsComeAsWin32Messages)
{
    const ButtonCase cases[] = {
        {"middle", 2, WM_MBUTTONDOWN, WM_MBUTTONUP, 0, MK_MBUTTON},
        {"back", 8, WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON1, MK_XBUTTON1},
        {"forward", 9, WM_XBUTTONDOWN, WM_XBUTTONUP, XBUTTON2, MK_XBUTTON2},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        form->messages.clear();
        ASSERT_TRUE(Xdo("click " + std::to_string(c.xButton)));
        ASSERT_TRUE(PumpUntil([&] { return !form->Of(c.up).empty(); }));
        ASSERT_EQ(form->Of(c.down).size(), 1u);
        const TMessage down = form->Of(c.down).front();
        const TMessage up = form->Of(c.up).front();
        EXPECT_EQ(LoWord(down.WParam) & c.heldFlag, c.heldFlag);
        EXPECT_EQ(LoWord(up.WParam) & c.heldFlag, 0u);
        EXPECT_EQ(HiWord(down.WParam), c.highWord);
        EXPECT_EQ(HiWord(up.WParam), c.highWord);
        EXPECT_EQ(down.LParam, MakeLParam(30, 40));
    }
}

TEST_F(RealInput, HorizontalWheelComesAsMouseHWheelAndTheCameraIgnoresIt)
{
    const float r = form->R;
    ASSERT_TRUE(Xdo("click 7"));
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_MOUSEHWHEEL).empty(); }));
    ASSERT_TRUE(Xdo("click 6"));
    ASSERT_TRUE(PumpUntil([this] { return form->Of(WM_MOUSEHWHEEL).size() == 2; }));
    const auto turns = form->Of(WM_MOUSEHWHEEL);
    // Right is positive, as Win32 has it.
    EXPECT_EQ(static_cast<std::int16_t>(HiWord(turns[0].WParam)), WHEEL_DELTA);
    EXPECT_EQ(static_cast<std::int16_t>(HiWord(turns[1].WParam)), -WHEEL_DELTA);
    // At the pointer's screen position, as the vertical wheel.
    EXPECT_EQ(turns[0].LParam, MakeLParam(static_cast<unsigned>(left + 30), static_cast<unsigned>(top + 40)));
    EXPECT_TRUE(form->Of(WM_MOUSEWHEEL).empty());
    EXPECT_EQ(form->R, r);
}

TEST_F(RealInput, ClipboardTextGoesToAnotherClientAndComesBack)
{
    if (!Have("xclip"))
        GTEST_SKIP() << "xclip is missing";
    const std::string scratch = ::testing::TempDir() + "orvex-clipboard.txt";
    std::remove(scratch.c_str());
    ASSERT_TRUE(Clipboard()->SetAsText(kPolish));
    // xclip asks while the loop runs: the form's program answers from it.
    ASSERT_TRUE(Shell("xclip -o -selection clipboard -t UTF8_STRING > " + scratch + ".part && mv " + scratch + ".part " + scratch +
                    " &"));
    std::string read;
    ASSERT_TRUE(PumpUntil([&] {
        std::ifstream in(scratch, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        read = text.str();
        return in.is_open();
    }));
    EXPECT_EQ(read, kPolish);

    const std::string other = std::string("Źdźbło, które xclip podał: ") + kPolish;
    ASSERT_TRUE(Shell("printf '%s' '" + other + "' | xclip -i -selection clipboard"));
    // xclip's child, which keeps the clipboard, claims it once the parent
    // has returned.
    EXPECT_TRUE(PumpUntil([&other] { return Clipboard()->AsText() == other; })) << Clipboard()->AsText();
    EXPECT_TRUE(Clipboard()->HasText());
    // Taken back, so that xclip, which serves until it loses the
    // clipboard, ends.
    EXPECT_TRUE(Clipboard()->SetAsText(""));
}

TEST_F(RealInput, FilesFromARealXdndDragComeAsDropFiles)
{
    const X11Window x11 = X11Of(Sdl());
    ASSERT_NE(x11.window, 0u);
    const std::string drag = std::string(ORVEX_X_DROP) + " " + std::to_string(x11.window) + " " +
                             At(left + 50, top + 60) +
                             " file:///tmp/obraz%20pierwszy.png 'file:///tmp/%C5%BC%C3%B3%C5%82w.bmp' "
                             "2>" + ::testing::TempDir() + "orvex-x-drop.log &";
    ASSERT_TRUE(Shell(drag));
    ASSERT_TRUE(PumpUntil([this] { return !form->drops.empty(); }));
    const TDropFiles& drop = form->drops.front();
    EXPECT_EQ(drop.Files, (std::vector<std::string>{"/tmp/obraz pierwszy.png", "/tmp/żółw.bmp"}));
    EXPECT_EQ(drop.X, 50);
    EXPECT_EQ(drop.Y, 60);
    // The drag's end, which the source waits for, goes out too.
    PumpEvents();
    EXPECT_EQ(form->drops.size(), 1u);
}

TEST_F(RealInput, CapturedCursorIsHeldGivesMotionAndGoesWithTheFocus)
{
    std::vector<std::pair<int, int>> motion;
    form->OnRawMouseMove = [&motion](TObject*, int dx, int dy) { motion.emplace_back(dx, dy); };
    EXPECT_FALSE(PointerGrabbedByAnother());
    form->SetCursorMode(TCursorMode::cmCaptured);
    EXPECT_EQ(form->CursorMode(), TCursorMode::cmCaptured);
    PumpEvents();
    EXPECT_TRUE(PointerGrabbedByAnother());
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);

    // Far past the window's edge: still motion, not positions.
    ASSERT_TRUE(Xdo("mousemove_relative -- 25 -10"));
    ASSERT_TRUE(Xdo("mousemove_relative -- 400 300"));
    const auto summed = [&motion] {
        std::pair<int, int> sum{0, 0};
        for (const auto& m : motion) {
            sum.first += m.first;
            sum.second += m.second;
        }
        return sum;
    };
    EXPECT_TRUE(PumpUntil([&] { return summed() == std::make_pair(425, 290); }))
        << summed().first << ", " << summed().second;
    EXPECT_TRUE(form->Of(WM_MOUSEMOVE).empty());
    EXPECT_TRUE(PointerInside()) << "the pointer left the window for " << PointerAt().first << ", " << PointerAt().second;
    // The focus goes elsewhere: the pointer is let go; back, held again.
    const X11Window x11 = X11Of(Sdl());
    XSetInputFocus(x11.display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XFlush(x11.display);
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_KILLFOCUS).empty(); }));
    EXPECT_FALSE(PointerGrabbedByAnother());
    EXPECT_EQ(form->CursorMode(), TCursorMode::cmCaptured);
    SDL_SetWindowInputFocus(Sdl());
    ASSERT_TRUE(PumpUntil([this] { return !form->Of(WM_SETFOCUS).empty(); }));
    EXPECT_TRUE(PointerGrabbedByAnother());

    // Given back: positions again, and no grab.
    form->SetCursorMode(TCursorMode::cmNormal);
    PumpEvents();
    EXPECT_FALSE(PointerGrabbedByAnother());
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE);
    motion.clear();
    ASSERT_TRUE(Xdo("mousemove " + At(left + 20, top + 25)));
    EXPECT_TRUE(PumpUntil([this] {
        const auto moves = form->Of(WM_MOUSEMOVE);
        return !moves.empty() && moves.back().LParam == MakeLParam(20, 25);
    }));
    EXPECT_TRUE(motion.empty());
}

}  // namespace
