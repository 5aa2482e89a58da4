#include "Screen.h"

#include <SDL.h>

namespace orvex {

namespace {

SDL_Rect PrimaryBounds()
{
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

TScreen screen;

}  // namespace

TScreen* Screen = &screen;

int TScreen::Width() const { return PrimaryBounds().w; }
int TScreen::Height() const { return PrimaryBounds().h; }

}  // namespace orvex
