#include "GlSurface.h"

#include "Trace.h"
#include "sdl/NativeWindow.h"
#include "sdl/XErrorTrap.h"

namespace orvex {

namespace {

SDL_GLContext ContextOf(HGLRC context) { return reinterpret_cast<SDL_GLContext>(context); }

int ChannelBits(int colorBits) { return colorBits >= 24 ? 8 : colorBits >= 15 ? 5 : colorBits > 0 ? 1 : 0; }

// The request as SDL's attributes, which the window's visual is chosen by.
void ApplyAttributes(const TPixelFormat& request)
{
    SDL_GL_ResetAttributes();
    const int channel = ChannelBits(request.colorBits);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.stencilBits);
    const int accum = request.accumBits / 4;
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, (request.flags & TPixelFormat::DoubleBuffer) ? 1 : 0);
}

bool Supported(const TPixelFormat& request)
{
    const std::uint32_t needed = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL;
    return (request.flags & needed) == needed && request.pixelType == TPixelFormat::Type::Rgba &&
           request.layer == TPixelFormat::Layer::Main && request.auxBuffers == 0;
}

}  // namespace

GlSurfaceFaults& GlFaults()
{
    static GlSurfaceFaults faults;
    return faults;
}

HDC GetDC(HWND window)
{
    if (!window || !window->sdl)
        return nullptr;
    return &window->dc;
}

void ReleaseDC(HWND, HDC) { TraceStep("ReleaseDC"); }

int ChoosePixelFormat(HDC dc, const TPixelFormat& request)
{
    if (GlFaults().choosePixelFormat || !dc || !Supported(request))
        return 0;
    return 1;
}

bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request)
{
    if (GlFaults().setPixelFormat || !dc || index != 1 || dc->window->pixelFormatSet)
        return false;
    ApplyAttributes(request);
    // SDL probes the GL with a context of its own when the first GL window
    // is made; a server that refuses it must not end the program. Whether
    // the window draws with GL is what counts here.
    XErrorTrap trap(dc->window->sdl);
    if (!RecreateWithOpenGl(dc->window))
        return false;
    dc->window->pixelFormatSet = true;
    return true;
}

HGLRC CreateContext(HDC dc)
{
    if (GlFaults().createContext || !dc || !dc->window->pixelFormatSet)
        return nullptr;
    // SDL makes a new context current; creating one must not change which
    // context this thread draws with.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    XErrorTrap trap(dc->window->sdl);
    SDL_GLContext context = SDL_GL_CreateContext(dc->window->sdl);
    if (context && trap.Caught()) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    SDL_GL_MakeCurrent(previous ? previousWindow : nullptr, previous);
    return reinterpret_cast<HGLRC>(context);
}

bool MakeCurrent(HDC dc, HGLRC context)
{
    if (!context) {
        TraceStep("MakeCurrent(null)");
        return SDL_GL_MakeCurrent(nullptr, nullptr) == 0;
    }
    // A failed attempt leaves the thread without a context, so that no
    // other form's context is drawn to by mistake.
    XErrorTrap trap(dc ? dc->window->sdl : nullptr);
    if (GlFaults().makeCurrent || !dc || !dc->window->sdl ||
        SDL_GL_MakeCurrent(dc->window->sdl, ContextOf(context)) != 0 || trap.Caught()) {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        return false;
    }
    // Every frame is drawn synchronously from input and timer handlers;
    // waiting for the vertical blank would hold them back.
    SDL_GL_SetSwapInterval(0);
    return true;
}

bool DeleteContext(HGLRC context)
{
    TraceStep("DeleteContext");
    if (!context)
        return false;
    SDL_GL_DeleteContext(ContextOf(context));
    return true;
}

bool IsCurrent(HGLRC context) { return context && SDL_GL_GetCurrentContext() == ContextOf(context); }

bool SwapBuffers(HDC dc)
{
    if (!dc || !dc->window->sdl || SDL_GL_GetCurrentWindow() != dc->window->sdl)
        return false;
    TraceStep("SwapBuffers");
    SDL_GL_SwapWindow(dc->window->sdl);
    return true;
}

}  // namespace orvex
