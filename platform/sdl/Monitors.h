// SDL's displays as the desktop's monitors, and their content scale.
#pragma once

#include "WindowSystem.h"

#include <SDL.h>

namespace orvex::sdl {

// The content scale the desktop asks for: on X11 the Xft.dpi resource of
// the screen (read anew each time: a desktop changes it at run time) over
// 96, 1 when unset, the same for every monitor as X11 has it; elsewhere
// SDL's DPI of the display over 96.
double ContentScaleOfDisplay(int displayIndex);
double ContentScaleOfWindow(SDL_Window* sdl);

// SDL tells that the window moved to another display: the form hears
// WM_DPICHANGED when that display's scale is not the one it knew.
void TellScaleChange(HWND window, int displayIndex);

}  // namespace orvex::sdl
