// Starts SDL's video on the window system that the environment names.
#pragma once

namespace orvex::sdl {

// SDL_Init(SDL_INIT_VIDEO) with only the drivers of the named window
// systems (DISPLAY: X11, WAYLAND_DISPLAY: Wayland) allowed, so that a
// display that does not answer is never replaced by a driver that shows
// nothing. An X server that is just starting, or resetting as its last
// client leaves, refuses connections for a moment: it is asked again for
// a few seconds before video counts as failed. A driver the user chose
// with SDL_VIDEODRIVER, or an environment that names no display, leaves
// the choice to SDL. Returns SDL_Init's result.
int StartVideo();

}  // namespace orvex::sdl
