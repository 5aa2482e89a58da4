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
    // Set with the pixel format: the window's GL surface, of the client size.
    EGLConfig config = nullptr;
    EGLSurface surface = EGL_NO_SURFACE;
    // The surface's colour space is sRGB.
    bool srgb = false;
};

inline NativeWindow* Native(HWND window) { return static_cast<NativeWindow*>(window->native); }

// The size of the screen a maximised window fills, as the suite's Xvfb has it.
constexpr PixelSize kScreenSize{1280, 1024};

// Makes the window's pbuffer anew at its client size, and moves what drew
// to the old one over; false, the old one kept, when EGL refuses.
bool ResizeSurface(HWND window, PixelSize size);

}  // namespace orvex::headless
