/*
 * Opens and closes the one EGL display that the back-end's configs, surfaces and contexts are made
 * on. The handle is published only once initialisation and API binding have both succeeded, so a
 * failed open leaves TheDisplay() at EGL_NO_DISPLAY.
 */
#include "Display.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstring>

namespace orvex::headless {

namespace {

EGLDisplay display = EGL_NO_DISPLAY;

// EGL 1.5's eglGetPlatformDisplay is not in every libEGL's exports; the
// extension's entry point is, through eglGetProcAddress.
EGLDisplay SurfacelessDisplay()
{
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // The query gives null where EGL has no client extensions.
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless"))
        return EGL_NO_DISPLAY;
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    return getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : EGL_NO_DISPLAY;
}

}  // namespace

std::string EglErrorText()
{
    // Eight hex digits would still fit: 20 characters and the terminator.
    char text[32];
    std::snprintf(text, sizeof text, "EGL error 0x%04X", static_cast<unsigned>(eglGetError()));
    return text;
}

bool OpenDisplay(std::string& reason)
{
    EGLDisplay opened = SurfacelessDisplay();
    if (opened == EGL_NO_DISPLAY) {
        reason = "EGL has no surfaceless platform (Mesa's EGL_MESA_platform_surfaceless)";
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(opened, &major, &minor)) {
        reason = "EGL's surfaceless display does not start (" + EglErrorText() + ")";
        return false;
    }
    // The binding is per thread and starts as OpenGL ES; eglCreateContext follows it, so contexts
    // belong on this thread.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        // The error is read before eglTerminate, which would overwrite it.
        reason = "EGL offers no desktop OpenGL (" + EglErrorText() + ")";
        eglTerminate(opened);
        return false;
    }
    display = opened;
    return true;
}

void CloseDisplay()
{
    if (display == EGL_NO_DISPLAY)
        return;
    // A context still current would outlive eglTerminate, only marked for deletion.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    // The thread's EGL state goes with the display's.
    eglReleaseThread();
    // Windows and contexts destroyed later see this and skip their EGL calls.
    display = EGL_NO_DISPLAY;
}

EGLDisplay TheDisplay() { return display; }

}  // namespace orvex::headless
