// The pointer's shape per form: Windows asks the window under the pointer
// (WM_SETCURSOR) each time it moves, and the form's shape is set then; a
// shape set while the pointer is over the client area shows at once.
#include "Cursors.h"

namespace orvex {

namespace {

// Windows' shared cursors, which are never freed.
HCURSOR SystemCursor(TCursor cursor)
{
    LPCWSTR name = reinterpret_cast<LPCWSTR>(IDC_ARROW);
    switch (cursor) {
    case crCross:
        name = reinterpret_cast<LPCWSTR>(IDC_CROSS);
        break;
    case crIBeam:
        name = reinterpret_cast<LPCWSTR>(IDC_IBEAM);
        break;
    case crSizeNESW:
        name = reinterpret_cast<LPCWSTR>(IDC_SIZENESW);
        break;
    case crSizeNS:
        name = reinterpret_cast<LPCWSTR>(IDC_SIZENS);
        break;
    case crSizeNWSE:
        name = reinterpret_cast<LPCWSTR>(IDC_SIZENWSE);
        break;
    case crSizeWE:
        name = reinterpret_cast<LPCWSTR>(IDC_SIZEWE);
        break;
    case crNo:
        name = reinterpret_cast<LPCWSTR>(IDC_NO);
        break;
    case crHandPoint:
        name = reinterpret_cast<LPCWSTR>(IDC_HAND);
        break;
    case crNone:
        return nullptr;
    default:
        break;
    }
    return LoadCursorW(nullptr, name);
}

bool PointerOverClient(::HWND hwnd)
{
    POINT at{};
    if (!GetCursorPos(&at) || WindowFromPoint(at) != hwnd)
        return false;
    RECT client{};
    GetClientRect(hwnd, &client);
    ScreenToClient(hwnd, &at);
    return PtInRect(&client, at) != FALSE;
}

}  // namespace

bool ShowFormCursor(HWND window, LPARAM hitTest)
{
    if (LOWORD(hitTest) != HTCLIENT)
        return false;
    ::SetCursor(SystemCursor(window->controls.cursor));
    return true;
}

void SetNativeCursor(HWND window, TCursor cursor)
{
    if (PointerOverClient(window->native->hwnd))
        ::SetCursor(SystemCursor(cursor));
}

}  // namespace orvex
