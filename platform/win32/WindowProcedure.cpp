#include "NativeWindow.h"

#include "CapturedCursor.h"
#include "Cursors.h"
#include "DroppedFiles.h"
#include "EndRequests.h"
#include "KeyMessages.h"
#include "MessageBox.h"
#include "ModalLoopTicks.h"
#include "VirtualKeys.h"
#include "WindowProcedure.h"

#include <algorithm>

namespace orvex {

namespace {

constexpr WPARAM kMouseButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2;

// Whether the procedure has answered the message; otherwise
// DefWindowProcW does.
struct Answer {
    bool given = false;
    LRESULT result = 0;
};

constexpr Answer kAnswered{true, 0};
constexpr Answer kDefault{false, 0};

// While a button is held the window keeps the mouse, so that moves and the
// release outside it still arrive. The flags tell the buttons held after
// the event.
void FollowCapture(SystemWindow hwnd, unsigned msg, WPARAM flags)
{
    const bool down =
        msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN || msg == WM_XBUTTONDOWN;
    if (down)
        SetCapture(hwnd);
    else if ((flags & kMouseButtons) == 0 && GetCapture() == hwnd)
        ReleaseCapture();
}

// WM_PAINT must validate the window, or Windows sends it again at once.
Answer Paint(FormWindow window, SystemWindow hwnd)
{
    PAINTSTRUCT paint;
    BeginPaint(hwnd, &paint);
    DeliverMessage(window, WM_PAINT, 0, 0);
    EndPaint(hwnd, &paint);
    return kAnswered;
}

// Sizes while restored or maximised, each once (as on every window
// system); minimised the client area is empty and the forms draw nothing.
Answer Size(FormWindow window, WPARAM kind, LPARAM size)
{
    NativeWindow& native = *window->native;
    const bool known = kind == native.sizeKind && size == native.clientSize;
    if ((kind == SIZE_RESTORED || kind == SIZE_MAXIMIZED) && !known) {
        native.sizeKind = kind;
        native.clientSize = size;
        DeliverMessage(window, WM_SIZE, kind, size);
    }
    return kAnswered;
}

// Maximise and restore are told to the form, then done by Windows. Alt
// alone, F10 and Alt with a letter would start the menu mode of a window
// that has no menu and swallow the next key; Alt+Space still opens the
// window menu.
Answer SystemCommand(FormWindow window, WPARAM command, LPARAM lParam)
{
    switch (command & 0xFFF0) {
    case SC_MAXIMIZE:
    case SC_RESTORE:
        DeliverMessage(window, WM_SYSCOMMAND, command, lParam);
        return kDefault;
    case SC_KEYMENU:
        return lParam == ' ' ? kDefault : kAnswered;
    default:
        return kDefault;
    }
}

// Keys with Alt, and F10, come as system keys; the forms hear them as
// keys, and Windows still does with them what it does (Alt+F4 closes).
Answer Key(FormWindow window, unsigned msg, WPARAM key, LPARAM keyData)
{
    const auto code = static_cast<std::uint16_t>(key);
    const bool down = msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN;
    if (!ModalBoxOpen() && FormKey(code))
        DeliverKey(window, down ? WM_KEYDOWN : WM_KEYUP, code, keyData);
    return msg == WM_KEYDOWN || msg == WM_KEYUP ? kAnswered : kDefault;
}

// Typed text, a UTF-16 code unit a message, surrogates as Windows sends
// them.
Answer Character(FormWindow window, WPARAM unit, LPARAM keyData)
{
    if (!ModalBoxOpen())
        DeliverMessage(window, WM_CHAR, unit & 0xFFFF, keyData);
    return kAnswered;
}

// The other window of the change is Windows', not a form's. A captured
// cursor goes and comes back with the focus.
Answer Focus(FormWindow window, unsigned msg)
{
    FollowFocusWithCursor(window, msg == WM_SETFOCUS);
    DeliverMessage(window, msg, 0, 0);
    return kDefault;
}

bool IsButton(unsigned msg) { return msg != WM_MOUSEMOVE && msg != WM_MOUSEWHEEL && msg != WM_MOUSEHWHEEL; }

// Both wheels come at the pointer's screen position, as Windows sends
// them; wine gives the horizontal one in client pixels. The message's own
// pointer position is the same screen position everywhere.
LPARAM ScreenPositionOfWheel()
{
    const DWORD position = GetMessagePos();
    return MakeLParam(LOWORD(position), HIWORD(position));
}

// WM_XBUTTONDOWN and UP answer TRUE, as Windows asks of them.
Answer Mouse(FormWindow window, SystemWindow hwnd, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MOUSEHWHEEL)
        lParam = ScreenPositionOfWheel();
    if (IsButton(msg))
        FollowCapture(hwnd, msg, wParam);
    const bool side = msg == WM_XBUTTONDOWN || msg == WM_XBUTTONUP;
    if (ModalBoxOpen() || (msg == WM_MOUSEMOVE && TakeHeldMove(window, wParam, lParam)))
        return {true, side ? TRUE : 0};
    DeliverMessage(window, msg, wParam, lParam);
    return {true, side ? TRUE : 0};
}

// A window moved to a screen of another scale takes the size Windows
// suggests for it, in that screen's pixels; the form hears of the new
// scale once it has.
Answer DpiChanged(FormWindow window, SystemWindow hwnd, WPARAM dpi, LPARAM lParam)
{
    const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
    SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    DeliverMessage(window, WM_DPICHANGED, dpi, 0);
    return kAnswered;
}

// The smallest outer size for the smallest client area.
void KeepTrackSizeAbove(const NativeWindow& native, MINMAXINFO& limits, SIZE frame)
{
    if (native.minClientWidth > 0)
        limits.ptMinTrackSize.x = native.minClientWidth + frame.cx;
    if (native.minClientHeight > 0)
        limits.ptMinTrackSize.y = native.minClientHeight + frame.cy;
}

// The largest outer size for the largest client area, when the form has
// set one; maximised, the window takes no more either.
void LimitTrackSize(SystemWindow hwnd, LPARAM lParam)
{
    const NativeWindow* native = NativeOf(hwnd);
    if (!native)
        return;
    auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
    const SIZE frame = FrameSize(hwnd);
    KeepTrackSizeAbove(*native, *limits, frame);
    if (native->maxClientWidth == 0 && native->maxClientHeight == 0)
        return;
    if (native->maxClientWidth > 0) {
        limits->ptMaxTrackSize.x = native->maxClientWidth + frame.cx;
        limits->ptMaxSize.x = std::min(limits->ptMaxSize.x, limits->ptMaxTrackSize.x);
    }
    if (native->maxClientHeight > 0) {
        limits->ptMaxTrackSize.y = native->maxClientHeight + frame.cy;
        limits->ptMaxSize.y = std::min(limits->ptMaxSize.y, limits->ptMaxTrackSize.y);
    }
}

Answer Translate(FormWindow window, SystemWindow hwnd, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_PAINT:
        return Paint(window, hwnd);
    case WM_ERASEBKGND:
        return {true, 1};
    case WM_SIZE:
        return Size(window, wParam, lParam);
    case WM_CLOSE:
        // The form decides; Windows would destroy the window.
        DeliverMessage(window, WM_CLOSE, 0, 0);
        return kAnswered;
    case WM_SYSCOMMAND:
        return SystemCommand(window, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP:
        return Key(window, msg, wParam, lParam);
    case WM_CHAR:
        return Character(window, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return Focus(window, msg);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
    case WM_MOUSEHWHEEL:
        return Mouse(window, hwnd, msg, wParam, lParam);
    case WM_DROPFILES:
        DeliverDroppedFiles(window, reinterpret_cast<HDROP>(wParam));
        return kAnswered;
    case WM_DPICHANGED:
        return DpiChanged(window, hwnd, wParam, lParam);
    case WM_SETCURSOR:
        return ShowFormCursor(window, lParam) ? Answer{true, TRUE} : kDefault;
    case WM_ENTERSIZEMOVE:
        StartModalLoopTicks(hwnd);
        return kDefault;
    case WM_EXITSIZEMOVE:
        StopModalLoopTicks(hwnd);
        return kDefault;
    case WM_TIMER:
        return TakeModalLoopTick(hwnd, wParam) ? kAnswered : kDefault;
    case WM_ENDSESSION:
        if (wParam)
            RequestEnd();
        return kAnswered;
    default:
        return kDefault;
    }
}

}  // namespace

LRESULT CALLBACK FormWindowProcedure(SystemWindow hwnd, UINT msg, ::WPARAM wParam, ::LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (msg == WM_GETMINMAXINFO)
        LimitTrackSize(hwnd, lParam);
    if (FormWindow window = FormWindowOf(hwnd)) {
        const Answer answer = Translate(window, hwnd, msg, wParam, lParam);
        if (answer.given)
            return answer.result;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace orvex
