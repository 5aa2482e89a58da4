// The SDL window behind a form's HWND. The handle stays the same when the
// SDL window is created anew with an OpenGL pixel format.
#pragma once

#include "Form.h"

#include <SDL.h>

#include <string>

namespace orvex {

struct HDC__ {
    HWND window = nullptr;
};

struct HWND__ {
    TForm* form = nullptr;
    SDL_Window* sdl = nullptr;
    bool pixelFormatSet = false;
    bool shown = false;
    // Geometry to go back to after a maximise done without a window manager.
    bool maximizedByUs = false;
    SDL_Rect restoreBounds{0, 0, 0, 0};
    HDC__ dc;
};

// The window of an SDL window id, or null.
HWND FindWindow(Uint32 windowId);

// Creates the SDL window (hidden, resizable) with the given position,
// client size and title; with an OpenGL pixel format when opengl is set.
bool CreateNativeWindow(HWND window, int left, int top, int width, int height, const std::string& title,
                        bool opengl);
// Creates the window anew, same place, size, title and visibility, drawing
// with OpenGL; back without OpenGL when that fails.
bool RecreateWithOpenGl(HWND window);
void DestroyNativeWindow(HWND window);

// Makes the window's outer size, frame included, the given one, once the
// window manager has told the frame's size.
void FitOuterSize(HWND window, int left, int top, int width, int height);

// Maximise and restore, done by the window manager or, when none runs, by
// resizing the window to the screen's usable area and back.
void MaximizeNativeWindow(HWND window);
void RestoreNativeWindow(HWND window);

}  // namespace orvex
