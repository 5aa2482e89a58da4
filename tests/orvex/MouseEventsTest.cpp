// The mouse through the platform's event translation: SDL events pushed
// into the queue.
#include "MouseMessages.h"

#include <SDL.h>

#include <functional>

namespace {

using Push = std::function<void(TForm&)>;

// The returned function runs after this one has returned, so it keeps its own copies of the button
// and position; references to them would dangle.
Push Press(int button, int x, int y)
{
    return [=](TForm& f) { PushButton(f, button, true, x, y); };
}
Push Release(int button, int x, int y)
{
    return [=](TForm& f) { PushButton(f, button, false, x, y); };
}
// The buttons are a mask of those held, while Press and Release take a single button's number: the
// right button is number 3 but mask 4.
Push Motion(unsigned buttons, int x, int y)
{
    return [=](TForm& f) { PushMotion(f, buttons, x, y); };
}

class MouseEvents : public FreshFormTest {
protected:
    // Pushes the events and processes them with the modifier keys held.
    void Deliver(const std::vector<Push>& pushes, SDL_Keymod keys = KMOD_NONE)
    {
        // The modifier state is global to SDL. It has to hold while the events are pumped and be
        // cleared afterwards, or the shift of one case would still be down in the next.
        SDL_SetModState(keys);
        for (const Push& push : pushes)
            push(*form);
        PumpEvents();
        SDL_SetModState(KMOD_NONE);
    }
};

// A released drag shows in phi, theta, x and y; one still in progress shows in pending.
struct EventCase {
    const char* name;
    SDL_Keymod keys;
    std::vector<Push> pushes;
    float phi, theta;
    Pending pending;
    float x, y;
    bool rotating;
};

TEST_F(MouseEvents, ButtonsAndMovesBecomeTheWindowMessages)
{
    const unsigned left = SDL_BUTTON_LMASK;
    const unsigned right = SDL_BUTTON_RMASK;
    const unsigned middle = SDL_BUTTON_MMASK;
    // Positions beyond the window's edges arrive negative: from 10 to -40 is -50 pixels, which at
    // 0.2 a pixel leaves -10 pending.
    const EventCase cases[] = {
        {"left drag and release", KMOD_NONE,
         {Press(SDL_BUTTON_LEFT, 100, 100), Motion(left, 150, 125), Release(SDL_BUTTON_LEFT, 150, 125)},
         10, 5, {0, 0, 0, 0}, 0, 0, true},
        {"right drag and release", KMOD_NONE,
         {Press(SDL_BUTTON_RIGHT, 10, 10), Motion(right, 85, 160), Release(SDL_BUTTON_RIGHT, 85, 160)},
         0, 0, {0, 0, 0, 0}, 1, -2, false},
        {"left drag past the left and upper edges", KMOD_NONE,
         {Press(SDL_BUTTON_LEFT, 10, 10), Motion(left, -40, -15)}, 0, 0, {-10, -5, 0, 0}, 0, 0, false},
        {"right drag past the left edge", KMOD_NONE,
         {Press(SDL_BUTTON_RIGHT, 10, 10), Motion(right, -65, 10)}, 0, 0, {0, 0, -1, 0}, 0, 0, false},
        {"both buttons", KMOD_NONE,
         {Press(SDL_BUTTON_LEFT, 100, 100), Press(SDL_BUTTON_RIGHT, 100, 100), Motion(left | right, 150, 125)},
         0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"middle button drag", KMOD_NONE,
         {Press(SDL_BUTTON_MIDDLE, 100, 100), Motion(middle, 150, 125), Release(SDL_BUTTON_MIDDLE, 150, 125)},
         0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"left drag with shift", KMOD_LSHIFT, {Press(SDL_BUTTON_LEFT, 100, 100), Motion(left, 150, 125)},
         0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"left drag with ctrl", KMOD_RCTRL, {Press(SDL_BUTTON_LEFT, 100, 100), Motion(left, 150, 125)},
         0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"right drag with ctrl", KMOD_LCTRL, {Press(SDL_BUTTON_RIGHT, 10, 10), Motion(right, 85, 160)},
         0, 0, {0, 0, 0, 0}, 0, 0, false},
        {"no button", KMOD_NONE, {Motion(0, 150, 125)}, 0, 0, {0, 0, 0, 0}, 0, 0, false},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case leaves the form turned and its rotation timer running, so the next cannot
        // reuse it.
        Renew();
        Deliver(c.pushes, c.keys);
        EXPECT_EQ(form->Phi, c.phi);
        EXPECT_EQ(form->Theta, c.theta);
        EXPECT_EQ(PendingOf(*form), c.pending);
        EXPECT_EQ(form->X, c.x);
        EXPECT_EQ(form->Y, c.y);
        EXPECT_EQ(form->RotationTimer->Enabled(), c.rotating);
    }
}

struct RollCase {
    float notches;
    bool flipped;
    float r;
};

// The sign of the turn counts and its size does not: 0.001 and 1000 notches both take R from 10 to
// 11. A flipped wheel reverses the sign, so -0.5 gives 11, and a turn of 0 leaves R alone.
TEST_F(MouseEvents, AnyTurnOfTheWheelIsOneStepInItsDirection)
{
    const RollCase cases[] = {
        {1, false, 11},     {3, false, 11},    {1000, false, 11}, {0.25f, false, 11}, {0.001f, false, 11},
        {-0.001f, false, 9}, {-1, false, 9},   {-5, false, 9},    {1, true, 9},       {-0.5f, true, 11},
        {0, false, 10},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.notches << (c.flipped ? " flipped" : ""));
        // One form serves all the cases, so R must start again from 10.
        form->R = 10;
        // Capturing c by reference is enough, as Deliver calls the function before it returns.
        Deliver({[&c](TForm& f) { PushWheel(f, c.notches, c.flipped); }});
        EXPECT_EQ(form->R, c.r);
    }
}

}  // namespace
