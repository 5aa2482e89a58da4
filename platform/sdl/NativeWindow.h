// The SDL window behind a form's handle. The handle stays the same when the
// SDL window is created anew with an OpenGL pixel format.
#pragma once

#include "WindowSystemTable.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace orvex::sdl {

struct NativeWindow : orvex::NativeWindow {
    SDL_Window* sdl = nullptr;
    // The outer bounds asked for, taken once the frame is known.
    WindowBounds outer;
    bool shown = false;
    // Geometry to go back to after a maximise done without a window manager.
    bool maximizedByUs = false;
    SDL_Rect restoreBounds{0, 0, 0, 0};
    // Geometry to go back to after a full screen done without a window
    // manager.
    bool fullScreenByUs = false;
    SDL_Rect windowedBounds{0, 0, 0, 0};
    // The icon set, RGBA, for a window made anew; empty: none.
    std::vector<std::uint32_t> icon;
    int iconWidth = 0;
    int iconHeight = 0;
    // The content scale the form last heard of (WM_DPICHANGED).
    double scale = 1.0;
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

// True when an X window manager has announced itself on the root window,
// or on any other window system (which always has a compositor).
bool WindowManagerRunning(SDL_Window* sdl);

// Gives a window made anew what the form asked of the old one
// (WindowControls.cpp).
void ApplyWindowControls(HWND window);

// Creates the window anew, same place, size, title and visibility, drawing
// with OpenGL; back without OpenGL when that fails.
bool RecreateWithOpenGl(HWND window);

}  // namespace orvex::sdl
