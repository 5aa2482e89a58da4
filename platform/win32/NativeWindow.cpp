#include "NativeWindow.h"

#include "CapturedCursor.h"
#include "DroppedFiles.h"
#include "Utf16.h"
#include "WindowProcedure.h"

namespace orvex {

namespace {

constexpr wchar_t kClassName[] = L"OrvexForm";

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// Maximise, restore and minimise go through the system command, as the
// frame's buttons do, so that the form hears of them the same way.
void SendSystemCommand(FormWindow window, WPARAM command)
{
    SendMessageW(window->native->hwnd, WM_SYSCOMMAND, command, 0);
}

}  // namespace

bool RegisterFormClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Each window keeps one device context, the one its GL context draws
    // to; the client area is never erased by GDI under the GL picture.
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = FormWindowProcedure;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

void UnregisterFormClass() { UnregisterClassW(kClassName, Instance()); }

FormWindow FormWindowOf(SystemWindow hwnd)
{
    auto* window = reinterpret_cast<FormWindow>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return window && window->native && window->native->delivers ? window : nullptr;
}

void* NativeWindowHandle(FormWindow window) { return window->native->hwnd; }

NativeWindow* NativeOf(SystemWindow hwnd)
{
    auto* window = reinterpret_cast<FormWindow>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return window ? window->native : nullptr;
}

// Sizeable: the usual frame and buttons; single: no sizing edge and no
// maximise button; none: a popup, no frame and no caption.
LONG_PTR StyleOf(TFormBorderStyle style)
{
    switch (style) {
    case TFormBorderStyle::bsNone:
        return WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX;
    case TFormBorderStyle::bsSingle:
        return WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX);
    default:
        return WS_OVERLAPPEDWINDOW;
    }
}

SIZE FrameSize(SystemWindow hwnd)
{
    RECT outer{};
    RECT client{};
    GetWindowRect(hwnd, &outer);
    GetClientRect(hwnd, &client);
    return {(outer.right - outer.left) - client.right, (outer.bottom - outer.top) - client.bottom};
}

bool CreateNativeWindow(FormWindow window, const WindowBounds& outer, const std::string& caption)
{
    window->native = new NativeWindow;
    // The window procedure finds the handle from WM_NCCREATE on.
    // Hidden until shown.
    const auto style = static_cast<DWORD>(StyleOf(window->controls.borderStyle));
    SystemWindow hwnd = CreateWindowExW(0, kClassName, Widen(caption).c_str(), style, outer.left, outer.top, outer.width,
                                  outer.height, nullptr, nullptr, Instance(), window);
    if (!hwnd) {
        delete window->native;
        window->native = nullptr;
        return false;
    }
    window->native->hwnd = hwnd;
    window->native->dc = ::GetDC(hwnd);
    const PixelSize client = NativeClientSize(window);
    window->native->clientSize = MakeLParam(static_cast<unsigned>(client.width), static_cast<unsigned>(client.height));
    window->native->delivers = true;
    AcceptDroppedFiles(hwnd);
    return true;
}

void DestroyNativeWindow(FormWindow window)
{
    NativeWindow* native = window->native;
    if (!native)
        return;
    native->delivers = false;
    LetGoOfCursor(window);
    // A context left current would draw to a device context that is gone.
    if (wglGetCurrentDC() == native->dc)
        wglMakeCurrent(nullptr, nullptr);
    DestroyWindow(native->hwnd);
    if (native->icon)
        DestroyIcon(native->icon);
    delete native;
    window->native = nullptr;
}

void ShowNativeWindow(FormWindow window) { ShowWindow(window->native->hwnd, SW_SHOW); }

void HideNativeWindow(FormWindow window) { ShowWindow(window->native->hwnd, SW_HIDE); }

bool NativeWindowVisible(FormWindow window) { return IsWindowVisible(window->native->hwnd) != FALSE; }

void SetNativeCaption(FormWindow window, const std::string& caption)
{
    SetWindowTextW(window->native->hwnd, Widen(caption).c_str());
}

PixelSize NativeClientSize(FormWindow window)
{
    RECT client{};
    GetClientRect(window->native->hwnd, &client);
    return {client.right - client.left, client.bottom - client.top};
}

// Windows makes one WM_PAINT of any number of invalidations, sent once no
// other message waits.
void InvalidateNativeWindow(FormWindow window) { InvalidateRect(window->native->hwnd, nullptr, FALSE); }

void MaximizeNativeWindow(FormWindow window) { SendSystemCommand(window, SC_MAXIMIZE); }

void RestoreNativeWindow(FormWindow window) { SendSystemCommand(window, SC_RESTORE); }

void MinimizeNativeWindow(FormWindow window) { SendSystemCommand(window, SC_MINIMIZE); }

}  // namespace orvex
