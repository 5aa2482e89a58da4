// The window from code without a screen: the geometry is kept and told as
// a window system would tell it (full screen fills kScreenSize, the one
// monitor); what only a screen shows (frame, stacking, icon, pointer) is
// ignored, and an icon is refused with the reason.
#include "NativeWindow.h"

#include "Display.h"
#include "MessageQueue.h"

namespace orvex::headless {

WindowBounds NativeOuterBounds(HWND window)
{
    const NativeWindow& native = *Native(window);
    return {native.left, native.top, native.client.width, native.client.height};
}

WindowBounds NativeClientBounds(HWND window) { return headless::NativeOuterBounds(window); }

void SetNativeOuterBounds(HWND window, const WindowBounds& outer)
{
    NativeWindow& native = *Native(window);
    native.left = outer.left;
    native.top = outer.top;
    native.maximized = false;
    Resize(window, {outer.width, outer.height}, SIZE_RESTORED);
}

void SetNativeBorderStyle(HWND, TFormBorderStyle) {}

void SetNativeFullScreen(HWND window, bool on)
{
    NativeWindow& native = *Native(window);
    if (on) {
        native.windowed = headless::NativeOuterBounds(window);
        native.left = 0;
        native.top = 0;
        Resize(window, kScreenSize, SIZE_RESTORED);
        return;
    }
    native.left = native.windowed.left;
    native.top = native.windowed.top;
    Resize(window, {native.windowed.width, native.windowed.height}, SIZE_RESTORED);
}

void SetNativeMinimumClientSize(HWND window, int width, int height)
{
    NativeWindow& native = *Native(window);
    native.minimum = {width, height};
    const PixelSize now = native.client;
    if (now.width < width || now.height < height)
        Resize(window, now, SIZE_RESTORED);
}

void SetNativeAlwaysOnTop(HWND, bool) {}

bool SetNativeIcon(HWND, int, int, const std::uint32_t*, std::string& reason)
{
    reason = "the headless window system shows no icon";
    return false;
}

void SetNativeCursor(HWND, TCursor) {}

std::vector<TMonitor> NativeMonitors()
{
    if (TheDisplay() == EGL_NO_DISPLAY)
        return {};
    TMonitor monitor;
    monitor.Primary = true;
    monitor.Width = monitor.WorkWidth = kScreenSize.width;
    monitor.Height = monitor.WorkHeight = kScreenSize.height;
    monitor.Name = "headless";
    return {monitor};
}

int NativeMonitorOf(HWND) { return 0; }

}  // namespace orvex::headless
