// The real pointer moved through the X server: a drag that leaves the
// window keeps the mouse and gives negative positions left of it.
#include "TestForm.h"

#include "sdl/NativeWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

using namespace orvex;

namespace {

class RealPointer : public OrvexTest {
protected:
    // Processes events until done holds, for a few seconds at most.
    bool PumpUntil(const std::function<bool()>& done)
    {
        for (int round = 0; round < 250 && !done(); ++round)
            PumpEvents();
        return done();
    }
};

bool Xdo(const std::string& arguments) { return std::system(("xdotool " + arguments).c_str()) == 0; }

// A failed check must not leave the button held for the tests after.
struct HeldButton {
    HeldButton() = default;
    HeldButton(const HeldButton&) = delete;
    HeldButton& operator=(const HeldButton&) = delete;
    ~HeldButton() { Xdo("mouseup 1"); }
};

TEST_F(RealPointer, RealDragLeavingTheWindowKeepsTheMouse)
{
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    SDL_Window* window = form->Handle()->sdl;
    // Away from where the other tests' windows stand, with room on the left.
    SDL_SetWindowPosition(window, 1000, 800);
    int left = 0;
    int top = 0;
    ASSERT_TRUE(PumpUntil([window, &left, &top] {
        SDL_GetWindowPosition(window, &left, &top);
        return left == 1000 && top == 800;
    }));

    ASSERT_TRUE(Xdo("mousemove " + std::to_string(left + 30) + " " + std::to_string(top + 40)));
    ASSERT_TRUE(PumpUntil([window] { return SDL_GetMouseFocus() == window; }));
    ASSERT_TRUE(Xdo("mousedown 1"));
    const HeldButton held;
    ASSERT_TRUE(PumpUntil([this] { return form->MouseDownX == 30; }));
    EXPECT_EQ(form->MouseDownY, 40);

    // 20 pixels left of the window: a negative client position.
    ASSERT_TRUE(Xdo("mousemove " + std::to_string(left - 20) + " " + std::to_string(top + 40)));
    EXPECT_TRUE(PumpUntil([this] { return form->LastMouseX == -20; }));
    EXPECT_EQ(form->DPhi, -10.0f);
    ASSERT_TRUE(Xdo("mouseup 1"));
    EXPECT_TRUE(PumpUntil([this] { return form->DPhi == 0.0f; }));
    EXPECT_EQ(form->Phi, 350.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
}

}  // namespace
