// The real pointer moved through the X server: a drag that leaves the
// window keeps the mouse and gives negative positions left of it, and moves
// that pile up while the loop is busy come as one.
#include "TestForm.h"

#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace orvex;
using namespace orvex::sdl;

namespace {

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// A failed check must not leave the button held for the tests after.
struct HeldButton {
    HeldButton() = default;
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;
    ~HeldButton() { Xdo("mouseup 1"); }
};

std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

class RealPointer : public OrvexTest {
protected:
    // Processes events until done holds, for a few seconds at most.
    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 250 && !done(); ++round)
            PumpEvents();
        return done();
    }

    // Away from where the other tests' windows stand, with room on the left.
    bool PlaceWindow(int& left, int& top)
    {
        SDL_Window* window = SdlWindowOf(form->Handle());
        SDL_SetWindowPosition(window, 1000, 800);
        return PumpUntil([window, &left, &top] {
            SDL_GetWindowPosition(window, &left, &top);
            return left == 1000 && top == 800;
        });
    }

    // Places the window, points at (30, 40) in it and holds the left button
    // there; true once the form has had the press.
    bool PressLeftInside(int& left, int& top)
    {
        SDL_Window* window = SdlWindowOf(form->Handle());
        return PlaceWindow(left, top) && Xdo("mousemove " + At(left + 30, top + 40)) &&
               PumpUntil([window] { return SDL_GetMouseFocus() == window; }) && Xdo("mousedown 1") &&
               PumpUntil([this] { return form->MouseDownX == 30 && form->MouseDownY == 40; });
    }
};

TEST_F(RealPointer, RealDragLeavingTheWindowKeepsTheMouse)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    int left = 0;
    int top = 0;
    const HeldButton held;
    ASSERT_TRUE(PressLeftInside(left, top));

    // 20 pixels left of the window: a negative client position.
    ASSERT_TRUE(Xdo("mousemove " + At(left - 20, top + 40)));
    EXPECT_TRUE(PumpUntil([this] { return form->LastMouseX == -20; }));
    EXPECT_EQ(form->DPhi, -10.0f);
    ASSERT_TRUE(Xdo("mouseup 1"));
    EXPECT_TRUE(PumpUntil([this] { return form->DPhi == 0.0f; }));
    EXPECT_EQ(form->Phi, 350.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
}

TEST_F(RealPointer, MovesThatPiledUpComeAsOneMoveToTheLast)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    int left = 0;
    int top = 0;
    const HeldButton held;
    ASSERT_TRUE(PressLeftInside(left, top));

    // The moves reach the X server while the loop does not run, as during
    // a long frame.
    constexpr int kMoves = 20;
    std::string moves;
    for (int i = 1; i <= kMoves; ++i)
        moves += " mousemove " + At(left + 30 + 3 * i, top + 40 + i);
    form->frames = 0;
    ASSERT_TRUE(Xdo(moves));
    EXPECT_TRUE(PumpUntil([this] { return form->LastMouseX == 30 + 3 * kMoves && form->LastMouseY == 40 + kMoves; }));
    EXPECT_LT(form->frames, kMoves / 2);
    EXPECT_EQ(form->DPhi, 3 * kMoves / 5.0f);
}

}  // namespace
