// The window from code on Win32: bounds through SetWindowPos, the frame
// through the window's styles, full screen as a popup over the monitor's
// rectangle (its mode untouched) with the placement kept for the return,
// the smallest size through WM_GETMINMAXINFO (WindowProcedure.cpp) and
// stacking through HWND_TOPMOST.
#include "NativeWindow.h"

#include <algorithm>

namespace {

// Windows' macros cast to HWND, which in namespace orvex is the form's
// handle.
const ::HWND kTopmost = HWND_TOPMOST;
const ::HWND kNotTopmost = HWND_NOTOPMOST;

}  // namespace

namespace orvex {

namespace {

constexpr UINT kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;
// Windows reads the styles' frame anew only when told.
constexpr UINT kNewFrame = SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE;

WindowBounds BoundsOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// The style bits that tell the state, not the frame, are kept.
LONG_PTR WithState(LONG_PTR frame, LONG_PTR now)
{
    return frame | (now & (WS_VISIBLE | WS_MAXIMIZE | WS_MINIMIZE | WS_DISABLED));
}

}  // namespace

WindowBounds NativeOuterBounds(HWND window)
{
    RECT outer{};
    GetWindowRect(window->native->hwnd, &outer);
    return BoundsOf(outer);
}

WindowBounds NativeClientBounds(HWND window)
{
    RECT client{};
    GetClientRect(window->native->hwnd, &client);
    MapWindowPoints(window->native->hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return BoundsOf(client);
}

void SetNativeOuterBounds(HWND window, const WindowBounds& outer)
{
    SetWindowPos(window->native->hwnd, nullptr, outer.left, outer.top, outer.width, outer.height, kKeepOrder);
}

// The client area keeps its place and size, the frame grows or goes
// around it, as the other window systems keep it.
void SetNativeBorderStyle(HWND window, TFormBorderStyle style)
{
    if (window->controls.fullScreen) {
        window->native->windowedStyle = StyleOf(style);
        return;
    }
    const ::HWND hwnd = window->native->hwnd;
    const WindowBounds client = NativeClientBounds(window);
    const LONG_PTR frame = StyleOf(style);
    SetWindowLongPtrW(hwnd, GWL_STYLE, WithState(frame, GetWindowLongPtrW(hwnd, GWL_STYLE)));
    RECT outer{client.left, client.top, client.left + client.width, client.top + client.height};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(frame), FALSE, static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top, kNewFrame);
}

void SetNativeFullScreen(HWND window, bool on)
{
    NativeWindow& native = *window->native;
    const ::HWND hwnd = native.hwnd;
    if (!on) {
        SetWindowLongPtrW(hwnd, GWL_STYLE, WithState(native.windowedStyle, GetWindowLongPtrW(hwnd, GWL_STYLE)));
        SetWindowPlacement(hwnd, &native.windowed);
        SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | kNewFrame);
        return;
    }
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    native.windowed.length = sizeof native.windowed;
    if (!GetWindowPlacement(hwnd, &native.windowed) ||
        !GetMonitorInfoW(MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    native.windowedStyle = StyleOf(window->controls.borderStyle);
    const LONG_PTR now = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~(WS_MAXIMIZE | WS_MINIMIZE);
    SetWindowLongPtrW(hwnd, GWL_STYLE, WithState(WS_POPUP, now));
    const RECT& area = monitor.rcMonitor;
    SetWindowPos(hwnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top, kNewFrame);
}

// A window smaller than the new smallest size grows to it.
void SetNativeMinimumClientSize(HWND window, int width, int height)
{
    window->native->minClientWidth = width;
    window->native->minClientHeight = height;
    const PixelSize now = NativeClientSize(window);
    if (now.width < width || now.height < height)
        SetNativeClientSize(window, std::max(now.width, width), std::max(now.height, height));
}

void SetNativeAlwaysOnTop(HWND window, bool on)
{
    SetWindowPos(window->native->hwnd, on ? kTopmost : kNotTopmost, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace orvex
