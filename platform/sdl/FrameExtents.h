// The frame that an X window manager puts around a window, as it tells it
// in the window's _NET_FRAME_EXTENTS property.
#pragma once

#include <SDL.h>

namespace orvex::sdl {

// Waits until the window manager has told the window its frame, asking
// the X server rather than waiting a fixed time; a window manager on a
// busy machine may take a while. False at once where the window manager
// does not tell frames at all, and false when it has not told this one
// within a few seconds. The events that came with the answer are pumped,
// so that SDL knows the frame too.
bool WaitForFrameExtents(SDL_Window* sdl);

}  // namespace orvex::sdl
