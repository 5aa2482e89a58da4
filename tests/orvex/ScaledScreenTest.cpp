// A screen with two drawable pixels to a window unit, through the
// platform's pixel scale: positions and the screen's size in the same
// pixels, so that a drag far right or low on a wide screen stays positive.
#include "MouseMessages.h"

#include "Screen.h"
#include "sdl/PixelScale.h"

#include <SDL.h>

using namespace orvex::sdl;

namespace {

class ScaledScreen : public FreshFormTest {
protected:
    void SetUp() override
    {
        SetPixelScaleOverride(PixelScale{2.0, 2.0});
        FreshFormTest::SetUp();
    }
    void TearDown() override
    {
        FreshFormTest::TearDown();
        SetPixelScaleOverride(std::nullopt);
    }
};

struct ScaledCase {
    const char* name;
    int toX, toY;  // window units, from a press at (100, 50)
    float dPhi, dTheta;
};

TEST_F(ScaledScreen, ADragReadsPositionsInTheScreensPixels)
{
    SDL_Rect bounds;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
    const int unitsW = bounds.w;
    const int unitsH = bounds.h;
    EXPECT_EQ(Screen->Width(), 2 * unitsW);
    EXPECT_EQ(Screen->Height(), 2 * unitsH);
    // The press is at (200, 100) in pixels.
    const ScaledCase cases[] = {
        {"right, past the screen's width in units", unitsW * 3 / 4, 50, static_cast<float>((unitsW * 3 / 2 - 200) / 5.0), 0},
        {"down, past the screen's height in units", 100, unitsH * 3 / 4, 0, static_cast<float>((unitsH * 3 / 2 - 100) / 5.0)},
        {"left of the window", -20, 50, -48, 0},
        {"above the window", 100, -10, 0, -24},
    };
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.name);
        Renew();
        PushButton(*form, SDL_BUTTON_LEFT, true, 100, 50);
        PushMotion(*form, SDL_BUTTON_LMASK, c.toX, c.toY);
        PumpEvents();
        EXPECT_EQ(form->MouseDownX, 200);
        EXPECT_EQ(form->DPhi, c.dPhi);
        EXPECT_EQ(form->DTheta, c.dTheta);
        PushButton(*form, SDL_BUTTON_LEFT, false, c.toX, c.toY);
        PumpEvents();
    }
}

}  // namespace
