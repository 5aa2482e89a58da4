// The window procedure of the forms' windows: Win32 messages become the
// forms' messages (DeliverMessage).
#pragma once

#include <windows.h>

namespace orvex {

LRESULT CALLBACK FormWindowProcedure(::HWND hwnd, UINT msg, ::WPARAM wParam, ::LPARAM lParam);

}  // namespace orvex
