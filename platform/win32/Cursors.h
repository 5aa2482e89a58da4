// The pointer's shape over a form (Cursors.cpp), for the window procedure's
// WM_SETCURSOR.
#pragma once

#include "NativeWindow.h"

namespace orvex {

// Shows the shape of the form's pointer over its client area; false for
// the frame, where Windows shows its own.
bool ShowFormCursor(FormWindow window, LPARAM hitTest);

}  // namespace orvex
