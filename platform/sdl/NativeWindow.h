// The SDL window behind a form's handle. The handle stays the same when the
// SDL window is created anew with an OpenGL pixel format.
#pragma once

#include "WindowSystemTable.h"

#include <SDL.h>

namespace orvex::sdl {

struct NativeWindow : orvex::NativeWindow {
    SDL_Window* sdl = nullptr;
    // The outer bounds asked for, taken once the frame is known.
    WindowBounds outer;
    bool shown = false;
    // Geometry to go back to after a maximise done without a window manager.
    bool maximizedByUs = false;
    SDL_Rect restoreBounds{0, 0, 0, 0};
};

// The SDL state of a window of this back-end's.
inline NativeWindow* Native(HWND window) { return static_cast<NativeWindow*>(window->native); }

// The window of an SDL window id, or null.
HWND FindWindow(Uint32 windowId);

// The SDL window id of the program's window that is the given X window, or 0.
Uint32 WindowIdOfX11(unsigned long x11Window);
// One of the program's windows, null when it has none.
HWND AnyWindow();

// The SDL window of a handle, or null.
SDL_Window* SdlWindowOf(HWND window);

// Creates the window anew, same place, size, title and visibility, drawing
// with OpenGL; back without OpenGL when that fails.
bool RecreateWithOpenGl(HWND window);

}  // namespace orvex::sdl
