#include "GlSurface.h"

#include "GlSurfaceFaults.h"
#include "Trace.h"
#include "WindowSystem.h"

#include <string>

namespace orvex {

namespace {

// What Orvex draws with on every window system: an RGBA, GL-capable
// window format of the main plane, without auxiliary buffers.
bool Supported(const TPixelFormat& request)
{
    const std::uint32_t needed = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL;
    return (request.flags & needed) == needed && request.pixelType == TPixelFormat::Type::Rgba &&
           request.layer == TPixelFormat::Layer::Main && request.auxBuffers == 0;
}

// What every window system can be asked for: bit counts a format can
// hold, a sample count of the usual steps, a GL version that exists.
bool Supported(const TGlRequest& request)
{
    const int samples = request.Samples;
    const bool sampleStep = samples == 0 || samples == 2 || samples == 4 || samples == 8 || samples == 16;
    const int bits[] = {request.ColorBits, request.AlphaBits, request.DepthBits, request.StencilBits,
                        request.AccumBits};
    for (int count : bits)
        if (count < 0 || count > 64)
            return false;
    return sampleStep && request.MajorVersion >= 1 && request.MinorVersion >= 0 && request.MinorVersion <= 9;
}

// The descriptor's request in the request's terms: the same bits, no
// samples, no sRGB, the legacy context.
TGlRequest RequestOf(const TPixelFormat& format)
{
    TGlRequest request;
    request.ColorBits = format.colorBits;
    request.AlphaBits = format.alphaBits;
    request.DepthBits = format.depthBits;
    request.StencilBits = format.stencilBits;
    request.AccumBits = format.accumBits;
    request.DoubleBuffer = (format.flags & TPixelFormat::DoubleBuffer) != 0;
    return request;
}

bool HasWindow(HDC dc) { return dc && dc->window->native; }

// The driver is asked; what it answers is traced with the request.
bool ApplySwapInterval(int interval)
{
    const bool set = SetNativeSwapInterval(interval);
    TraceStep("SwapInterval(" + std::to_string(interval) + (set ? ")" : ") refused"));
    return set;
}

}  // namespace

GlSurfaceFaults& GlFaults()
{
    static GlSurfaceFaults faults;
    return faults;
}

HDC GetDC(HWND window)
{
    if (!window || !window->native)
        return nullptr;
    return &window->dc;
}

void ReleaseDC(HWND, HDC) { TraceStep("ReleaseDC"); }

int ChoosePixelFormat(HDC dc, const TPixelFormat& request)
{
    if (GlFaults().choosePixelFormat || !HasWindow(dc) || !Supported(request))
        return 0;
    return ChooseNativePixelFormat(dc->window, RequestOf(request));
}

int ChoosePixelFormat(HDC dc, const TGlRequest& request)
{
    if (GlFaults().choosePixelFormat || !HasWindow(dc) || !Supported(request))
        return 0;
    return ChooseNativePixelFormat(dc->window, request);
}

bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request)
{
    return SetPixelFormat(dc, index, RequestOf(request));
}

bool SetPixelFormat(HDC dc, int index, const TGlRequest& request)
{
    if (GlFaults().setPixelFormat || !HasWindow(dc) || index <= 0 || dc->window->pixelFormatSet)
        return false;
    if (!SetNativePixelFormat(dc->window, index, request))
        return false;
    dc->window->pixelFormatSet = true;
    return true;
}

HGLRC CreateContext(HDC dc) { return CreateContext(dc, TGlRequest{}); }

HGLRC CreateContext(HDC dc, const TGlRequest& request)
{
    if (GlFaults().createContext || !HasWindow(dc) || !dc->window->pixelFormatSet || !Supported(request))
        return nullptr;
    return CreateNativeContext(dc->window, request);
}

void* GetGlProcAddress(const char* name) { return name ? NativeGlProcAddress(name) : nullptr; }

bool MakeCurrent(HDC dc, HGLRC context)
{
    if (!context) {
        TraceStep("MakeCurrent(null)");
        return ReleaseNativeContext();
    }
    // A failed attempt leaves the thread without a context, so that no
    // other form's context is drawn to by mistake.
    if (GlFaults().makeCurrent || !HasWindow(dc)) {
        ReleaseNativeContext();
        return false;
    }
    if (!MakeNativeContextCurrent(dc->window, context))
        return false;
    // Each context takes the window's interval as it is made current; the
    // back-end makes it 0, so only another one is set.
    if (dc->window->swapInterval != 0)
        ApplySwapInterval(dc->window->swapInterval);
    return true;
}

bool DeleteContext(HGLRC context)
{
    TraceStep("DeleteContext");
    if (!context)
        return false;
    DeleteNativeContext(context);
    return true;
}

bool IsCurrent(HGLRC context) { return context && NativeContextIsCurrent(context); }

bool SwapBuffers(HDC dc)
{
    if (!HasWindow(dc) || !DrawsToNativeWindow(dc->window))
        return false;
    TraceStep("SwapBuffers");
    SwapNativeBuffers(dc->window);
    return true;
}

bool SetSwapInterval(HDC dc, int interval)
{
    if (!dc || interval < 0)
        return false;
    dc->window->swapInterval = interval;
    if (!HasWindow(dc) || !DrawsToNativeWindow(dc->window))
        return false;
    return ApplySwapInterval(interval);
}

int GetSwapInterval(HDC dc)
{
    if (!HasWindow(dc) || !DrawsToNativeWindow(dc->window))
        return -1;
    return NativeSwapInterval();
}

}  // namespace orvex
