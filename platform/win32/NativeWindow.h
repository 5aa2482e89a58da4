// The Win32 window behind a form's handle. Include after WindowSystem.h:
// windows.h makes the message and key names macros of the same values.
#pragma once

#include "WindowSystem.h"

#include <windows.h>

namespace orvex {

// Where Orvex's window record and Win32's window meet, each has a name of
// its own: a FormWindow is the handle a form hands out (orvex::HWND, whose
// native member is the record below), a SystemWindow the window Windows
// made for it (::HWND).
using FormWindow = HWND;
using SystemWindow = ::HWND;

struct NativeWindow {
    SystemWindow hwnd = nullptr;
    // The window's own device context (CS_OWNDC), for its whole life.
    ::HDC dc = nullptr;
    // Messages reach the form only between the end of CreateWindowExW and
    // the start of DestroyWindow: before, the form is not ready for them;
    // after, it is being destroyed.
    bool delivers = false;
    // The largest client area (SetNativeMaximumClientSize); 0 on a side:
    // none.
    int maxClientWidth = 0;
    int maxClientHeight = 0;
    // The smallest client area (SetNativeMinimumClientSize); 0: none.
    int minClientWidth = 0;
    int minClientHeight = 0;
    // Where a full-screen window comes back to, and with what style.
    WINDOWPLACEMENT windowed{};
    LONG_PTR windowedStyle = 0;
    // The icon made for the window, freed with it or by the next one.
    HICON icon = nullptr;
    // The size the form knows, kind and client size as WM_SIZE packs them:
    // Windows tells a size again on the first show and after some moves.
    WPARAM sizeKind = SIZE_RESTORED;
    LPARAM clientSize = 0;
};

// Registers the window class of every form; false when Windows refuses.
bool RegisterFormClass();
void UnregisterFormClass();

// The form's handle behind a Win32 window, or null (another window, or
// one not delivering messages).
FormWindow FormWindowOf(SystemWindow hwnd);
// The native window behind a form's Win32 window, delivering or not; null
// before WM_NCCREATE.
NativeWindow* NativeOf(SystemWindow hwnd);

// The frame around the client area: the outer size less the client size.
SIZE FrameSize(SystemWindow hwnd);

// The window styles of a frame, for CreateWindowExW and SetWindowLongPtrW.
LONG_PTR StyleOf(TFormBorderStyle style);

}  // namespace orvex
