// The EGL display of Mesa's surfaceless platform, which every window's
// pbuffer and every context of the headless back-end belong to.
#pragma once

#include <EGL/egl.h>

#include <string>

namespace orvex::headless {

// Connects to the surfaceless platform with desktop OpenGL bound; false
// with EGL's reason.
bool OpenDisplay(std::string& reason);
void CloseDisplay();
// EGL_NO_DISPLAY while the back-end is not started.
EGLDisplay TheDisplay();

// The last EGL error as its name, for the reasons given.
std::string EglErrorText();

}  // namespace orvex::headless
