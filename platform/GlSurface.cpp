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
    return ChooseNativePixelFormat(dc->window, request);
}

bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request)
{
    if (GlFaults().setPixelFormat || !HasWindow(dc) || index <= 0 || dc->window->pixelFormatSet)
        return false;
    if (!SetNativePixelFormat(dc->window, index, request))
        return false;
    dc->window->pixelFormatSet = true;
    return true;
}

HGLRC CreateContext(HDC dc)
{
    if (GlFaults().createContext || !HasWindow(dc) || !dc->window->pixelFormatSet)
        return nullptr;
    return CreateNativeContext(dc->window);
}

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
