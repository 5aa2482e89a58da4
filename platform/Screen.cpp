#include "Screen.h"

#include "sdl/PixelScale.h"

#include <SDL.h>

#include <cmath>

namespace orvex {

namespace {

SDL_Rect PrimaryBounds()
{
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

// SDL gives the bounds in window units.
int InPixels(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

TScreen screen;

}  // namespace

TScreen* Screen = &screen;

int TScreen::Width() const { return InPixels(PrimaryBounds().w, ScreenPixelScale().x); }
int TScreen::Height() const { return InPixels(PrimaryBounds().h, ScreenPixelScale().y); }

}  // namespace orvex
