// A form's window without a screen: its client size, which its pbuffer
// has, and what a window manager would keep of it.
#pragma once

#include "WindowSystemTable.h"

#include <EGL/egl.h>

#include <string>

namespace orvex::headless {

struct NativeWindow : orvex::NativeWindow {
    // No frame: the outer size asked for is the client size.
    PixelSize client;
    std::string caption;
    bool visible = false;
    bool shown = false;
    bool maximized = false;
    PixelSize restoreSize;
    // 0 on a side: no limit (SetNativeMaximumClientSize).
    PixelSize limit;
    // 0 on a side: none (SetNativeMinimumClientSize).
    PixelSize minimum;
    // Where the window would be on a screen; the client area is the whole
    // window, there being no frame.
    int left = 0;
    int top = 0;
    // The bounds to come back to from full screen.
    WindowBounds windowed;
    // Set with the pixel format: the window's GL surface, of the client size.
    EGLConfig config = nullptr;
    EGLSurface surface = EGL_NO_SURFACE;
    // The surface's colour space is sRGB.
    bool srgb = false;
};

inline NativeWindow* Native(HWND window) { return static_cast<NativeWindow*>(window->native); }

// The size of the screen a maximised window fills, as the suite's Xvfb has it.
constexpr PixelSize kScreenSize{1280, 1024};

// Takes the size, within the window's limits, tells it as a WM_SIZE of the
// kind and paints (NativeWindow.cpp).
void Resize(HWND window, PixelSize size, WPARAM kind);

// Makes the window's pbuffer anew at its client size, and moves what drew
// to the old one over; false, the old one kept, when EGL refuses.
bool ResizeSurface(HWND window, PixelSize size);

}  // namespace orvex::headless
