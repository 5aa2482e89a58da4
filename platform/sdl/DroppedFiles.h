// Files dropped on a window through X11's XDND protocol, as SDL takes it
// in: SDL_DROPBEGIN, an SDL_DROPFILE a path (UTF-8, the URI's escapes
// undone), SDL_DROPCOMPLETE; delivered as one WM_DROPFILES at the end.
// SDL 2 gives no point, so the last XdndPosition the source sent for the
// window is kept as Xlib reads it.
#pragma once

#include "WindowSystem.h"

#include <SDL.h>

struct _XDisplay;

namespace orvex::sdl {

// Starts keeping the drop positions sent on the connection; once for
// each connection.
void WatchDropPositions(_XDisplay* display);

// Takes one of the drop events; WM_DROPFILES goes out at the drop's end.
void DispatchDrop(HWND window, const SDL_DropEvent& event);

}  // namespace orvex::sdl
