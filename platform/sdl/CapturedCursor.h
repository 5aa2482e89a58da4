// The captured cursor of a first-person camera (TCursorMode::cmCaptured):
// SDL's relative mouse mode, which hides the pointer and reports motion
// past the window's edges, with the pointer grabbed and confined to the
// window (XGrabPointer with the window as confine_to), while the window
// has the focus.
#pragma once

#include "WindowSystem.h"

namespace orvex::sdl {

// The window is going away: the pointer it holds is let go.
void LetGoOfCursor(HWND window);
// The window got or lost the focus: the pointer goes with it.
void FollowFocusWithCursor(HWND window, bool gained);
// Moves of a window holding the pointer are motion, not positions.
bool HoldsPointer(HWND window);

}  // namespace orvex::sdl
