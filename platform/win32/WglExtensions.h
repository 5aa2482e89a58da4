// WGL_ARB_pixel_format's and WGL_ARB_create_context's functions. WGL gives
// them only to a thread with a context current, and a window takes one
// pixel format for its life: they are asked for once, through a hidden
// window of their own with a legacy context, which then goes.
#pragma once

#include <windows.h>

#include <GL/gl.h>
#include <GL/wglext.h>

namespace orvex {

struct WglExtensions {
    PFNWGLCHOOSEPIXELFORMATARBPROC choosePixelFormat = nullptr;
    PFNWGLCREATECONTEXTATTRIBSARBPROC createContextAttribs = nullptr;
};

// Asked for on first use; null members where the driver has none.
const WglExtensions& TheWglExtensions();

}  // namespace orvex
