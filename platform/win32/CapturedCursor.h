// The captured cursor of a first-person camera (TCursorMode::cmCaptured)
// on Windows: the pointer hidden (ShowCursor), confined to the client area
// (ClipCursor) and put back in its middle after every move (SetCursorPos),
// each move's distance from the middle delivered as CM_RAWMOUSEMOVE; all
// of it while the window has the focus. Re-centring rather than raw input:
// it needs no device registration and gives the same motion under wine.
// The motion is the pointer's, so Windows' pointer speed and acceleration
// (SPI_GETMOUSE) are in it.
#pragma once

#include "NativeWindow.h"

namespace orvex {

// The window is going away: the pointer it holds is let go.
void LetGoOfCursor(HWND window);
// The window got or lost the focus: the pointer goes with it.
void FollowFocusWithCursor(HWND window, bool gained);
// Takes a WM_MOUSEMOVE of a window that holds the pointer; false when the
// window does not hold it and the move is an ordinary one.
bool TakeHeldMove(HWND window, WPARAM flags, LPARAM position);

}  // namespace orvex
