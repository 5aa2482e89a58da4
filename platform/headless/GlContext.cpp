// The GL surface offscreen: each window's pixel format is an EGL config of
// Mesa's surfaceless platform, its surface a pbuffer of the client size.
// Mesa's pbuffers draw into a back buffer, so the form's GL code, its
// glReadBuffer(GL_BACK) and glReadPixels included, runs as on a window.
#include "Display.h"
#include "NativeWindow.h"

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
std::vector<EGLConfig> MatchingConfigs(const TPixelFormat& request)
{
    const EGLint channel = ChannelBits(request.colorBits);
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                             EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER, EGL_RED_SIZE, channel,
                             EGL_GREEN_SIZE, channel, EGL_BLUE_SIZE, channel,
                             EGL_ALPHA_SIZE, request.alphaBits, EGL_DEPTH_SIZE, request.depthBits,
                             EGL_STENCIL_SIZE, request.stencilBits, EGL_NONE};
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
// fewest stencil bits first.
EGLConfig BestConfig(const TPixelFormat& request)
{
    EGLConfig best = nullptr;
    for (EGLConfig config : MatchingConfigs(request))
        if (EightBitChannels(config) &&
            (!best || Attribute(config, EGL_DEPTH_SIZE) > Attribute(best, EGL_DEPTH_SIZE)))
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

EGLSurface NewSurface(EGLConfig config, PixelSize size)
{
    const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    return eglCreatePbufferSurface(TheDisplay(), config, attributes);
}

}  // namespace

// EGL has no accumulation buffers: a request for one fits no config.
int ChooseNativePixelFormat(HWND, const TPixelFormat& request)
{
    if (request.accumBits > 0)
        return 0;
    EGLConfig config = BestConfig(request);
    return config ? Attribute(config, EGL_CONFIG_ID) : 0;
}

bool SetNativePixelFormat(HWND window, int index, const TPixelFormat&)
{
    NativeWindow& native = *Native(window);
    EGLConfig config = ConfigOfId(index);
    if (!config)
        return false;
    EGLSurface surface = NewSurface(config, native.client);
    if (surface == EGL_NO_SURFACE)
        return false;
    native.config = config;
    native.surface = surface;
    return true;
}

bool ResizeSurface(HWND window, PixelSize size)
{
    NativeWindow& native = *Native(window);
    EGLSurface surface = NewSurface(native.config, size);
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

HGLRC CreateNativeContext(HWND window)
{
    EGLContext context = eglCreateContext(TheDisplay(), Native(window)->config, EGL_NO_CONTEXT, nullptr);
    return context == EGL_NO_CONTEXT ? nullptr : reinterpret_cast<HGLRC>(context);
}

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
