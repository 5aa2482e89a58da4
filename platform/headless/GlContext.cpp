// The GL surface offscreen: each window's pixel format is an EGL config of
// Mesa's surfaceless platform, its surface a pbuffer of the client size.
// Mesa's pbuffers draw into a back buffer, so the form's GL code, its
// glReadBuffer(GL_BACK) and glReadPixels included, runs as on a window.
#include "Display.h"
#include "GlContextAttempts.h"
#include "NativeWindow.h"

#include <EGL/eglext.h>
#include <GL/gl.h>

#include <vector>

namespace orvex::headless {

namespace {

EGLContext ContextOf(HGLRC context) { return reinterpret_cast<EGLContext>(context); }

int ChannelBits(int colorBits) { return colorBits >= 24 ? 8 : colorBits >= 15 ? 5 : colorBits > 0 ? 1 : 0; }

EGLint Attribute(EGLConfig config, EGLint name)
{
    EGLint value = 0;
    eglGetConfigAttrib(TheDisplay(), config, name, &value);
    return value;
}

// Every pbuffer config for desktop GL that has at least what the request
// asks for, in EGL's order.
std::vector<EGLConfig> MatchingConfigs(const TGlRequest& request)
{
    const EGLint channel = ChannelBits(request.ColorBits);
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                             EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER, EGL_RED_SIZE, channel,
                             EGL_GREEN_SIZE, channel, EGL_BLUE_SIZE, channel,
                             EGL_ALPHA_SIZE, request.AlphaBits, EGL_DEPTH_SIZE, request.DepthBits,
                             EGL_STENCIL_SIZE, request.StencilBits, EGL_SAMPLE_BUFFERS, 0,
                             EGL_SAMPLES, 0, EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(TheDisplay(), wanted, nullptr, 0, &count) || count <= 0)
        return {};
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    if (!eglChooseConfig(TheDisplay(), wanted, configs.data(), count, &count))
        return {};
    configs.resize(static_cast<std::size_t>(count));
    return configs;
}

bool EightBitChannels(EGLConfig config)
{
    return Attribute(config, EGL_RED_SIZE) == 8 && Attribute(config, EGL_GREEN_SIZE) == 8 &&
           Attribute(config, EGL_BLUE_SIZE) == 8;
}

// The config a window of the screen would get, so that a frame drawn here
// equals the window's: EGL puts the deepest colour first (10 bits a
// channel on Mesa) and the fewest depth bits, GLX has 8 bits a channel and
// gives the most depth bits (32 on Mesa). Ties keep EGL's order, the
// fewest stencil bits first. The config never has samples, as a window's
// visual has none (sdl/GlContext.cpp): a framebuffer object gives them.
EGLConfig BestConfig(const TGlRequest& request)
{
    EGLConfig best = nullptr;
    for (EGLConfig config : MatchingConfigs(request))
        if (EightBitChannels(config) && (!best || Attribute(config, EGL_DEPTH_SIZE) > Attribute(best, EGL_DEPTH_SIZE)))
            best = config;
    return best;
}

EGLConfig ConfigOfId(EGLint id)
{
    const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    return eglChooseConfig(TheDisplay(), wanted, &config, 1, &count) && count == 1 ? config : nullptr;
}

// sRGB is the surface's colour space (EGL_KHR_gl_colorspace), not the
// config's.
EGLSurface NewSurface(EGLConfig config, PixelSize size, bool srgb)
{
    const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_GL_COLORSPACE_KHR,
                                 srgb ? EGL_GL_COLORSPACE_SRGB_KHR : EGL_GL_COLORSPACE_LINEAR_KHR, EGL_NONE};
    return eglCreatePbufferSurface(TheDisplay(), config, attributes);
}

// The context attributes of EGL_KHR_create_context.
std::vector<EGLint> ContextAttributes(const TGlContextAttempt& attempt)
{
    if (attempt.legacy)
        return {EGL_NONE};
    std::vector<EGLint> attributes{EGL_CONTEXT_MAJOR_VERSION_KHR, attempt.majorVersion,
                                   EGL_CONTEXT_MINOR_VERSION_KHR, attempt.minorVersion};
    if (attempt.profileMask)
        attributes.insert(attributes.end(), {EGL_CONTEXT_OPENGL_PROFILE_MASK_KHR,
                                             attempt.core ? EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT_KHR
                                                          : EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT_KHR});
    EGLint flags = 0;
    if (attempt.debug)
        flags |= EGL_CONTEXT_OPENGL_DEBUG_BIT_KHR;
    if (attempt.forwardCompatible)
        flags |= EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE_BIT_KHR;
    attributes.insert(attributes.end(), {EGL_CONTEXT_FLAGS_KHR, flags, EGL_NONE});
    return attributes;
}

}  // namespace

// EGL has no accumulation buffers: a request for one fits no config.
int ChooseNativePixelFormat(HWND, const TGlRequest& request)
{
    if (request.AccumBits > 0)
        return 0;
    EGLConfig config = BestConfig(request);
    return config ? Attribute(config, EGL_CONFIG_ID) : 0;
}

// A wish for sRGB that the surface refuses goes on without it.
bool SetNativePixelFormat(HWND window, int index, const TGlRequest& request)
{
    NativeWindow& native = *Native(window);
    EGLConfig config = ConfigOfId(index);
    if (!config)
        return false;
    bool srgb = request.SRGB;
    EGLSurface surface = NewSurface(config, native.client, srgb);
    if (surface == EGL_NO_SURFACE && srgb && !request.Required)
        surface = NewSurface(config, native.client, srgb = false);
    if (surface == EGL_NO_SURFACE)
        return false;
    native.config = config;
    native.surface = surface;
    native.srgb = srgb;
    return true;
}

bool ResizeSurface(HWND window, PixelSize size)
{
    NativeWindow& native = *Native(window);
    EGLSurface surface = NewSurface(native.config, size, native.srgb);
    if (surface == EGL_NO_SURFACE)
        return false;
    // A context drawing to the old surface draws to the new one, as a
    // context goes on drawing to a window that was resized.
    if (eglGetCurrentSurface(EGL_DRAW) == native.surface)
        eglMakeCurrent(TheDisplay(), surface, surface, eglGetCurrentContext());
    eglDestroySurface(TheDisplay(), native.surface);
    native.surface = surface;
    return true;
}

HGLRC CreateNativeContext(HWND window, const TGlRequest& request)
{
    for (const TGlContextAttempt& attempt : GlContextAttempts(request)) {
        const std::vector<EGLint> attributes = ContextAttributes(attempt);
        EGLContext context = eglCreateContext(TheDisplay(), Native(window)->config, EGL_NO_CONTEXT, attributes.data());
        if (context != EGL_NO_CONTEXT)
            return reinterpret_cast<HGLRC>(context);
    }
    return nullptr;
}

void* NativeGlProcAddress(const char* name) { return reinterpret_cast<void*>(eglGetProcAddress(name)); }

bool MakeNativeContextCurrent(HWND window, HGLRC context)
{
    EGLSurface surface = Native(window)->surface;
    if (surface == EGL_NO_SURFACE || !eglMakeCurrent(TheDisplay(), surface, surface, ContextOf(context))) {
        ReleaseNativeContext();
        return false;
    }
    return true;
}

bool ReleaseNativeContext()
{
    return TheDisplay() == EGL_NO_DISPLAY ||
           eglMakeCurrent(TheDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT) == EGL_TRUE;
}

void DeleteNativeContext(HGLRC context)
{
    if (TheDisplay() != EGL_NO_DISPLAY)
        eglDestroyContext(TheDisplay(), ContextOf(context));
}

bool NativeContextIsCurrent(HGLRC context) { return eglGetCurrentContext() == ContextOf(context); }

bool DrawsToNativeWindow(HWND window)
{
    return Native(window)->surface != EGL_NO_SURFACE && eglGetCurrentSurface(EGL_DRAW) == Native(window)->surface;
}

// Nothing to present: the frame stays in the pbuffer. The swap waits for
// the frame to be drawn, as a window's swap waits for it to be shown, so
// that a frame's time is the same work on both.
void SwapNativeBuffers(HWND) { glFinish(); }

// No vertical blank offscreen: only "none" is taken, and reported.
bool SetNativeSwapInterval(int interval) { return interval == 0; }

int NativeSwapInterval() { return 0; }

void* NativeContextHandle(HGLRC context) { return ContextOf(context); }

}  // namespace orvex::headless
