// The pointer's shape per form. SDL has one pointer shape for all its
// windows, so the shape of a form is shown when the pointer enters it, and
// at once when it is set on the form the pointer is in.
#pragma once

#include "WindowSystem.h"

namespace orvex::sdl {

// Shows the form's shape; the pointer has entered its window.
void ShowCursorOf(HWND window);
// Frees the shapes made; before SDL's video stops, which frees them too.
void ForgetCursors();

}  // namespace orvex::sdl
