// The GL surface through WGL: a request a legacy format and context meet
// becomes a pixel format descriptor that Windows chooses by; one for sRGB,
// a version, a profile or flags goes through wglChoosePixelFormatARB and
// wglCreateContextAttribsARB, reached through a hidden window's legacy
// context (WglExtensions.h). Each window
// gets contexts of its own.
#include "NativeWindow.h"

#include "GlContextAttempts.h"
#include "WglExtensions.h"

#include <cstdint>
#include <vector>

namespace orvex {

namespace {

::HGLRC WglContext(HGLRC context) { return reinterpret_cast<::HGLRC>(context); }

PIXELFORMATDESCRIPTOR DescriptorOf(const TGlRequest& request)
{
    PIXELFORMATDESCRIPTOR descriptor{};
    descriptor.nSize = sizeof descriptor;
    descriptor.nVersion = 1;
    descriptor.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if (request.DoubleBuffer)
        descriptor.dwFlags |= PFD_DOUBLEBUFFER;
    descriptor.iPixelType = PFD_TYPE_RGBA;
    descriptor.cColorBits = static_cast<BYTE>(request.ColorBits);
    descriptor.cAlphaBits = static_cast<BYTE>(request.AlphaBits);
    descriptor.cAccumBits = static_cast<BYTE>(request.AccumBits);
    descriptor.cDepthBits = static_cast<BYTE>(request.DepthBits);
    descriptor.cStencilBits = static_cast<BYTE>(request.StencilBits);
    descriptor.iLayerType = PFD_MAIN_PLANE;
    return descriptor;
}

// wglChoosePixelFormatARB's attributes of the request. The window's
// format never has samples: wine's WGL gives a format that GL calls
// multisampled and draws with one sample a pixel, so the frame takes its
// samples from a framebuffer object, as on Linux.
std::vector<int> FormatAttributes(const TGlRequest& request, bool srgb)
{
    std::vector<int> attributes{WGL_DRAW_TO_WINDOW_ARB, TRUE, WGL_SUPPORT_OPENGL_ARB, TRUE,
                                WGL_PIXEL_TYPE_ARB, WGL_TYPE_RGBA_ARB, WGL_DOUBLE_BUFFER_ARB,
                                request.DoubleBuffer ? TRUE : FALSE, WGL_COLOR_BITS_ARB, request.ColorBits,
                                WGL_ALPHA_BITS_ARB, request.AlphaBits, WGL_DEPTH_BITS_ARB, request.DepthBits,
                                WGL_STENCIL_BITS_ARB, request.StencilBits, WGL_ACCUM_BITS_ARB, request.AccumBits};
    if (srgb)
        attributes.insert(attributes.end(), {WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB, TRUE});
    attributes.push_back(0);
    return attributes;
}

int ChooseByAttributes(::HDC dc, const std::vector<int>& attributes)
{
    int index = 0;
    UINT count = 0;
    const auto choose = TheWglExtensions().choosePixelFormat;
    return choose(dc, attributes.data(), nullptr, 1, &index, &count) && count > 0 ? index : 0;
}

// What only wglChoosePixelFormatARB gives: an sRGB-capable format.
bool NeedsExtensions(const TGlRequest& request) { return request.SRGB; }

// Only a wish goes on without sRGB.
int ChooseExtendedFormat(::HDC dc, const TGlRequest& request)
{
    const int index = ChooseByAttributes(dc, FormatAttributes(request, true));
    return index != 0 || request.Required ? index : ChooseByAttributes(dc, FormatAttributes(request, false));
}

// wglCreateContextAttribsARB's attributes of an attempt.
std::vector<int> ContextAttributes(const TGlContextAttempt& attempt)
{
    std::vector<int> attributes{WGL_CONTEXT_MAJOR_VERSION_ARB, attempt.majorVersion,
                                WGL_CONTEXT_MINOR_VERSION_ARB, attempt.minorVersion};
    if (attempt.profileMask)
        attributes.insert(attributes.end(), {WGL_CONTEXT_PROFILE_MASK_ARB,
                                             attempt.core ? WGL_CONTEXT_CORE_PROFILE_BIT_ARB
                                                          : WGL_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB});
    int flags = 0;
    if (attempt.debug)
        flags |= WGL_CONTEXT_DEBUG_BIT_ARB;
    if (attempt.forwardCompatible)
        flags |= WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB;
    attributes.insert(attributes.end(), {WGL_CONTEXT_FLAGS_ARB, flags, 0});
    return attributes;
}

::HGLRC NewContext(::HDC dc, const TGlContextAttempt& attempt)
{
    if (attempt.legacy)
        return wglCreateContext(dc);
    const auto create = TheWglExtensions().createContextAttribs;
    return create ? create(dc, nullptr, ContextAttributes(attempt).data()) : nullptr;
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

// Without the ARB functions a wish for sRGB gets the legacy format; a
// requirement, none.
int ChooseNativePixelFormat(HWND window, const TGlRequest& request)
{
    ::HDC dc = window->native->dc;
    if (NeedsExtensions(request) && TheWglExtensions().choosePixelFormat)
        return ChooseExtendedFormat(dc, request);
    if (NeedsExtensions(request) && request.Required)
        return 0;
    const PIXELFORMATDESCRIPTOR descriptor = DescriptorOf(request);
    return ::ChoosePixelFormat(dc, &descriptor);
}

// SetPixelFormat wants the format's own descriptor, whichever way it was
// chosen.
bool SetNativePixelFormat(HWND window, int index, const TGlRequest&)
{
    ::HDC dc = window->native->dc;
    PIXELFORMATDESCRIPTOR descriptor{};
    if (!DescribePixelFormat(dc, index, sizeof descriptor, &descriptor))
        return false;
    return ::SetPixelFormat(dc, index, &descriptor) != FALSE;
}

// Neither wglCreateContext nor wglCreateContextAttribsARB makes anything
// current.
HGLRC CreateNativeContext(HWND window, const TGlRequest& request)
{
    for (const TGlContextAttempt& attempt : GlContextAttempts(request))
        if (::HGLRC context = NewContext(window->native->dc, attempt))
            return reinterpret_cast<HGLRC>(context);
    return nullptr;
}

// wglGetProcAddress gives what lies past GL 1.1 alone, and answers some
// drivers' failures with 1, 2, 3 or -1; opengl32 exports the rest.
void* NativeGlProcAddress(const char* name)
{
    const auto address = reinterpret_cast<std::intptr_t>(wglGetProcAddress(name));
    if (address != 0 && address != 1 && address != 2 && address != 3 && address != -1)
        return reinterpret_cast<void*>(address);
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"opengl32.dll"), name));
}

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
