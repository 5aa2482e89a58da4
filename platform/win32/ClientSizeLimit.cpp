// The window system's side of a form's size limit: Windows asks the window
// for its largest size (WM_GETMINMAXINFO, WindowProcedure.cpp) whenever the
// user or the program sizes or maximises it, so the limit holds there.
#include "NativeWindow.h"

namespace orvex {

// Windows' own client rectangle is the window's size at this moment.
void CurrentNativeClientSize(HWND window, int& width, int& height)
{
    const PixelSize size = NativeClientSize(window);
    width = size.width;
    height = size.height;
}

// The outer size that gives the client area asked for, with the frame the
// window has now (its screen's scale included).
void SetNativeClientSize(HWND window, int width, int height)
{
    const ::HWND hwnd = window->native->hwnd;
    const SIZE frame = FrameSize(hwnd);
    SetWindowPos(hwnd, nullptr, 0, 0, width + frame.cx, height + frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetNativeMaximumClientSize(HWND window, int width, int height)
{
    window->native->maxClientWidth = width;
    window->native->maxClientHeight = height;
}

}  // namespace orvex
