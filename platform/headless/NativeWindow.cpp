// Windows as state only: sizes, visibility and caption, with the messages
// a window system sends when they change (MessageQueue.h).
#include "NativeWindow.h"

#include "Display.h"
#include "MessageQueue.h"

#include <algorithm>

namespace orvex::headless {

namespace {

int Within(int size, int least, int limit)
{
    return std::max(1, limit > 0 ? std::min(std::max(size, least), limit) : std::max(size, least));
}

PixelSize WithinLimit(const NativeWindow& native, PixelSize size)
{
    return {Within(size.width, native.minimum.width, native.limit.width),
            Within(size.height, native.minimum.height, native.limit.height)};
}

}  // namespace

// The new size is taken and told, as a WM_SIZE, and then painted.
void Resize(HWND window, PixelSize size, WPARAM kind)
{
    NativeWindow& native = *Native(window);
    size = WithinLimit(native, size);
    if (native.surface != EGL_NO_SURFACE && !ResizeSurface(window, size))
        return;
    native.client = size;
    PostMessageOf(window, WM_SIZE, kind, MakeLParam(static_cast<unsigned>(size.width), static_cast<unsigned>(size.height)));
    PostPaint(window);
}

bool CreateNativeWindow(HWND window, const WindowBounds& outer, const std::string& caption)
{
    auto* native = new NativeWindow;
    native->client = {std::max(1, outer.width), std::max(1, outer.height)};
    native->left = outer.left;
    native->top = outer.top;
    native->caption = caption;
    window->native = native;
    return true;
}

void DestroyNativeWindow(HWND window)
{
    if (!window->native)
        return;
    ForgetMessagesOf(window);
    NativeWindow& native = *Native(window);
    // After the stop the display has freed its surfaces itself.
    if (native.surface != EGL_NO_SURFACE && TheDisplay() != EGL_NO_DISPLAY)
        eglDestroySurface(TheDisplay(), native.surface);
    delete window->native;
    window->native = nullptr;
}

// The first show tells the size and paints, as a mapped window's first
// configure and expose do.
void ShowNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    native.visible = true;
    if (native.shown)
        return;
    native.shown = true;
    Resize(window, native.client, SIZE_RESTORED);
}

void HideNativeWindow(HWND window) { Native(window)->visible = false; }

bool NativeWindowVisible(HWND window) { return Native(window)->visible; }

void SetNativeCaption(HWND window, const std::string& caption) { Native(window)->caption = caption; }

PixelSize NativeClientSize(HWND window) { return Native(window)->client; }

void CurrentNativeClientSize(HWND window, int& width, int& height)
{
    width = Native(window)->client.width;
    height = Native(window)->client.height;
}

void SetNativeClientSize(HWND window, int width, int height)
{
    NativeWindow& native = *Native(window);
    native.maximized = false;
    Resize(window, {width, height}, SIZE_RESTORED);
}

void SetNativeMaximumClientSize(HWND window, int width, int height) { Native(window)->limit = {width, height}; }

void MaximizeNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    if (native.maximized)
        return;
    native.restoreSize = native.client;
    native.maximized = true;
    PostMessageOf(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Resize(window, kScreenSize, SIZE_MAXIMIZED);
}

void RestoreNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    native.visible = true;
    if (!native.maximized)
        return;
    native.maximized = false;
    PostMessageOf(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    Resize(window, native.restoreSize, SIZE_RESTORED);
}

// Without a screen there is nothing to minimise to: the window stays as
// it is, as a shown SDL window stays shown while minimised.
void MinimizeNativeWindow(HWND) {}

void* NativeWindowHandle(HWND window) { return Native(window)->surface; }

PixelSize PrimaryScreenSize() { return TheDisplay() == EGL_NO_DISPLAY ? PixelSize{} : kScreenSize; }

// No pointer to hold: the mode is kept by the form alone.
void SetNativeCursorCaptured(HWND) {}

}  // namespace orvex::headless
