// The GL surface through WGL: the request becomes a pixel format
// descriptor, Windows chooses the format, each window gets contexts of its
// own.
#include "NativeWindow.h"

namespace orvex {

namespace {

::HGLRC WglContext(HGLRC context) { return reinterpret_cast<::HGLRC>(context); }

PIXELFORMATDESCRIPTOR DescriptorOf(const TPixelFormat& request)
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if (request.flags & TPixelFormat::DoubleBuffer)
        descriptor.dwFlags |= PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(request.colorBits);
    descriptor.cAlphaBits = static_cast<BYTE>(request.alphaBits);
    descriptor.cAccumBits = static_cast<BYTE>(request.accumBits);
    descriptor.cDepthBits = static_cast<BYTE>(request.depthBits);
    descriptor.cStencilBits = static_cast<BYTE>(request.stencilBits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

// WGL_EXT_swap_control's functions, asked for with a context current, as
// WGL wants; null where the driver has none.
template <class Function>
Function SwapControl(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(wglGetProcAddress(name)));
}

using SetInterval = BOOL(WINAPI*)(int);
using GetInterval = int(WINAPI*)();

}  // namespace

int ChooseNativePixelFormat(HWND window, const TPixelFormat& request)
{
    const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
    return ::ChoosePixelFormat(window->native->dc, &descriptor);
}

bool SetNativePixelFormat(HWND window, int index, const TPixelFormat& request)
{
    const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
    return ::SetPixelFormat(window->native->dc, index, &descriptor) != FALSE;
}

// wglCreateContext makes nothing current.
HGLRC CreateNativeContext(HWND window) { return reinterpret_cast<HGLRC>(wglCreateContext(window->native->dc)); }

bool MakeNativeContextCurrent(HWND window, HGLRC context)
{
    if (!wglMakeCurrent(window->native->dc, WglContext(context))) {
        wglMakeCurrent(nullptr, nullptr);
        return false;
    }
    // Every frame is drawn synchronously from input and timer handlers:
    // waiting for the vertical blank would hold them back.
    SetNativeSwapInterval(0);
    return true;
}

bool ReleaseNativeContext() { return wglMakeCurrent(nullptr, nullptr) != FALSE; }

void DeleteNativeContext(HGLRC context) { wglDeleteContext(WglContext(context)); }

bool NativeContextIsCurrent(HGLRC context) { return wglGetCurrentContext() == WglContext(context); }

bool DrawsToNativeWindow(HWND window) { return wglGetCurrentContext() && wglGetCurrentDC() == window->native->dc; }

void SwapNativeBuffers(HWND window) { ::SwapBuffers(window->native->dc); }

bool SetNativeSwapInterval(int interval)
{
    const auto setInterval = SwapControl<SetInterval>("wglSwapIntervalEXT");
    return setInterval && setInterval(interval) != FALSE;
}

int NativeSwapInterval()
{
    const auto getInterval = SwapControl<GetInterval>("wglGetSwapIntervalEXT");
    return getInterval ? getInterval() : 0;
}

void* NativeContextHandle(HGLRC context) { return WglContext(context); }

}  // namespace orvex
