// The GL surface through SDL: the pixel format becomes SDL's attributes,
// which the window's visual is chosen by when the window is created anew;
// the X errors of each step fail that step.
#include "EndDeadline.h"
#include "EndSignals.h"
#include "GlContextAttempts.h"
#include "NativeWindow.h"
#include "OpenGl.h"
#include "XErrorTrap.h"

namespace orvex::sdl {

namespace {

// SDL offers one format: the one the request describes.
constexpr int kTheFormat = 1;

SDL_GLContext ContextOf(HGLRC context) { return reinterpret_cast<SDL_GLContext>(context); }

int ChannelBits(int colorBits) { return colorBits >= 24 ? 8 : colorBits >= 15 ? 5 : colorBits > 0 ? 1 : 0; }

// The request's pixel format as SDL's attributes, with the sRGB
// capability given apart: a wish falls back to none.
void ApplyAttributes(const TGlRequest& request, bool srgb)
{
    SDL_GL_ResetAttributes();
    const int channel = ChannelBits(request.ColorBits);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, request.AlphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, request.DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, request.StencilBits);
    const int accum = request.AccumBits / 4;
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, accum);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, request.DoubleBuffer ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, srgb ? 1 : 0);
}

// The window made anew with a visual of the attributes set.
bool RecreateWithAttributes(HWND window, const TGlRequest& request, bool srgb)
{
    ApplyAttributes(request, srgb);
    // SDL probes the GL with a context of its own when the first GL window
    // is made; a server that refuses it must not end the program. Whether
    // the window draws with GL is what counts here.
    XErrorTrap trap(Native(window)->sdl);
    return RecreateWithOpenGl(window);
}

// The context's version, profile and flags as SDL's attributes; SDL's
// defaults (2.1, no profile, no flags) make the legacy context.
void ApplyContextAttributes(const TGlContextAttempt& attempt)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, attempt.legacy ? 2 : attempt.majorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, attempt.legacy ? 1 : attempt.minorVersion);
    int profile = 0;
    if (!attempt.legacy && attempt.profileMask)
        profile = attempt.core ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile);
    int flags = 0;
    if (attempt.debug)
        flags |= SDL_GL_CONTEXT_DEBUG_FLAG;
    if (attempt.forwardCompatible)
        flags |= SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, flags);
}

SDL_GLContext NewContext(SDL_Window* sdl, const TGlContextAttempt& attempt)
{
    ApplyContextAttributes(attempt);
    XErrorTrap trap(sdl);
    SDL_GLContext context = SDL_GL_CreateContext(sdl);
    if (context && trap.Caught()) {
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    return context;
}

}  // namespace

int ChooseNativePixelFormat(HWND, const TGlRequest&) { return kTheFormat; }

// The window's visual never has samples: llvmpipe's GLX visuals that
// GL calls multisampled draw with one sample a pixel, so the frame takes
// its samples from a framebuffer object (TGlForm). Only a wish goes on
// without sRGB.
bool SetNativePixelFormat(HWND window, int index, const TGlRequest& request)
{
    if (index != kTheFormat)
        return false;
    if (RecreateWithAttributes(window, request, request.SRGB))
        return true;
    return request.SRGB && !request.Required && RecreateWithAttributes(window, request, false);
}

HGLRC CreateNativeContext(HWND window, const TGlRequest& request)
{
    SDL_Window* sdl = Native(window)->sdl;
    // SDL makes a new context current; creating one must not change which
    // context this thread draws with.
    SDL_Window* previousWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_GLContext context = nullptr;
    for (const TGlContextAttempt& attempt : GlContextAttempts(request))
        if ((context = NewContext(sdl, attempt)) != nullptr)
            break;
    SDL_GL_MakeCurrent(previous ? previousWindow : nullptr, previous);
    return reinterpret_cast<HGLRC>(context);
}

void* NativeGlProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

bool MakeNativeContextCurrent(HWND window, HGLRC context)
{
    SDL_Window* sdl = Native(window)->sdl;
    XErrorTrap trap(sdl);
    if (SDL_GL_MakeCurrent(sdl, ContextOf(context)) != 0 || trap.Caught()) {
        SDL_GL_MakeCurrent(nullptr, nullptr);
        return false;
    }
    // Every frame is drawn synchronously from input and timer handlers;
    // waiting for the vertical blank would hold them back.
    SDL_GL_SetSwapInterval(0);
    return true;
}

bool ReleaseNativeContext() { return SDL_GL_MakeCurrent(nullptr, nullptr) == 0; }

void DeleteNativeContext(HGLRC context)
{
    DisplayRead freeing("SDL_GL_DeleteContext");
    SDL_GL_DeleteContext(ContextOf(context));
}

bool NativeContextIsCurrent(HGLRC context) { return SDL_GL_GetCurrentContext() == ContextOf(context); }

bool DrawsToNativeWindow(HWND window) { return SDL_GL_GetCurrentWindow() == Native(window)->sdl; }

void SwapNativeBuffers(HWND window)
{
    // The swap draws out what the frame asked for before it waits on the
    // display: once the program is asked to end, that drawing is done
    // here, outside the read that the end's watch may cut short.
    if (EndSignalled())
        glFinish();
    DisplayRead swapping("SDL_GL_SwapWindow");
    SDL_GL_SwapWindow(Native(window)->sdl);
}

bool SetNativeSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

// SDL answers 0 also where the driver has no swap control; -1 is for an
// adaptive interval, which is never asked for here.
int NativeSwapInterval() { return SDL_GL_GetSwapInterval(); }

void* NativeContextHandle(HGLRC context) { return ContextOf(context); }

}  // namespace orvex::sdl
