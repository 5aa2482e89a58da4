// The primary screen's size. SDL gives the display's bounds in window
// units; the interface counts drawable pixels.
#include "PixelScale.h"
#include "WindowSystem.h"

#include <cmath>

namespace orvex::sdl {

namespace {

SDL_Rect PrimaryBounds()
{
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

int InPixels(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

}  // namespace

PixelSize PrimaryScreenSize()
{
    const SDL_Rect bounds = PrimaryBounds();
    const PixelScale scale = ScreenPixelScale();
    return {InPixels(bounds.w, scale.x), InPixels(bounds.h, scale.y)};
}

}  // namespace orvex::sdl
