// The window procedure of the forms' windows: Win32 messages become the
// forms' messages (DeliverMessage).
#pragma once

#include "NativeWindow.h"

namespace orvex {

LRESULT CALLBACK FormWindowProcedure(SystemWindow hwnd, UINT msg, ::WPARAM wParam, ::LPARAM lParam);

}  // namespace orvex
