// The Win32 back-end of the window system interface (WindowSystem.h), with
// WGL for OpenGL. This file starts and stops it.
//
// Implemented:
//  - Start-up: per-monitor DPI awareness, asked for at run time where this
//    Windows has it (DpiAwareness.cpp); the forms' window class; a window
//    station nobody sees (a service's) is refused with that as the reason.
//  - Windows (NativeWindow.cpp): RegisterClassExW/CreateWindowExW, placed
//    by their outer size, the frame included, in the screen's own pixels;
//    captions UTF-8 in the code, UTF-16 at the API (Utf16.cpp). Maximise,
//    restore and minimise go through WM_SYSCOMMAND, as the frame's buttons
//    do; a window moved to a screen of another scale takes the size
//    Windows suggests (WM_DPICHANGED). A largest client area holds for
//    sizing and maximising alike (WM_GETMINMAXINFO, ClientSizeLimit.cpp).
//  - Messages (MessageLoop.cpp, WindowProcedure.cpp, KeyMessages.cpp,
//    VirtualKeys.cpp): the thread's Win32 queue (PeekMessageW,
//    TranslateMessage for WM_CHAR, DispatchMessageW,
//    MsgWaitForMultipleObjectsEx), each message offered to the program's
//    hook first (NativeAccess.h); the window procedure delivers key-downs
//    and key-ups, typed UTF-16 units, focus changes and the rest. Windows keeps one pointer move between two reads of the
//    queue and makes one paint of many invalidations itself: nothing is
//    merged here. Client pixels, MK_ flags, the wheel in 120ths at the
//    screen position and the key data are Windows' own; keys with Alt
//    (WM_SYSKEYDOWN) are keys too, and the keys outside the set every
//    window system sends are dropped. The mouse is captured while a
//    button is held. Modifier keys as of the key message (GetKeyState).
//    A size is told when its kind or the client size changes, not again
//    at the first show. The program's quit message is WM_QUIT, which also
//    ends a modal loop of Windows' own that is running then.
//  - Timers (TickTimer.cpp): the loop sleeps on a high-resolution
//    waitable timer set to the shared timer list's next deadline, 10 ms
//    ticks at 100 a second without SetTimer's ~64; an ordinary waitable
//    timer where Windows has no high-resolution one. While a window is
//    moved or sized with the mouse, Windows' own loop runs: a SetTimer
//    timer keeps the ticks coming meanwhile (ModalLoopTicks.cpp).
//  - The GL surface (GlContext.cpp): ChoosePixelFormat/SetPixelFormat
//    from the request, wglCreateContext per window, wglMakeCurrent,
//    SwapBuffers; swaps do not wait for the vertical blank where
//    WGL_EXT_swap_control exists, unless the window's swap interval asks
//    (wglSwapIntervalEXT, read back with wglGetSwapIntervalEXT).
//  - Message boxes (MessageBox.cpp): MessageBoxW, owned by the form that
//    asks (Windows disables the owner while it is open), or modal for all
//    the thread's windows without an owner. Input that reaches the
//    program's windows meanwhile is dropped; what was waiting when the box
//    opened is held and comes after it (ModalInput.cpp).
//  - Ending from outside (EndRequests.cpp): Ctrl+C, Ctrl+Break, a closed
//    console (SetConsoleCtrlHandler) and the end of the session
//    (WM_ENDSESSION) end the program as SIGTERM does on Linux: the loop
//    is woken and ends, an open box is closed; after a console close the
//    system waits for the teardown. A request is counted apart from the
//    queue and delivered as a quit before any other message, once each.
//  - Input floods (MessageLoop.cpp): whether input waits behind the
//    message being delivered is GetQueueStatus(QS_INPUT); a frame left to
//    a paint is InvalidateRect's WM_PAINT, one for many requests.
//  - The primary screen's size (PrimaryScreen.cpp).
//
// Not implemented:
//  - Timer ticks while a box is open (as on Linux): the forms are drawn
//    again once it closes.
//  - WM_ENDSESSION: Windows may end the process as soon as the message
//    is answered, so the teardown after it is not sure to finish.
//  - IME composition (WM_IME_*): an input method's text comes as the
//    WM_CHAR units Windows makes of it, nothing of the composition.
//  - X buttons and the horizontal wheel.
//  - Window classes, icons or cursors of the program's own.
#include "NativeWindow.h"

#include "DpiAwareness.h"
#include "EndRequests.h"
#include "Started.h"
#include "TickTimer.h"

namespace orvex {

namespace {

// A service's window station has no screen anyone looks at.
bool WindowStationVisible()
{
    USEROBJECTFLAGS flags{};
    if (!GetUserObjectInformationW(GetProcessWindowStation(), UOI_FLAGS, &flags, sizeof flags, nullptr))
        return true;
    return (flags.dwFlags & WSF_VISIBLE) != 0;
}

}  // namespace

// Drawing without a display (TWindowSystem::Headless) is Linux's alone:
// EGL's surfaceless platform is Mesa's.
bool SelectWindowSystem(TWindowSystem system, std::string& reason)
{
    if (system == TWindowSystem::Desktop)
        return true;
    reason = "the headless window system is built on Linux only";
    return false;
}

bool StartWindowSystem(const std::string&, std::string& reason)
{
    if (!WindowStationVisible()) {
        reason = "the window station is not visible";
        return false;
    }
    BecomeDpiAware();
    if (!RegisterFormClass()) {
        reason = "Windows refused the window class (error " + std::to_string(GetLastError()) + ")";
        return false;
    }
    StartTickTimer();
    StartEndRequests();
    NoteWindowSystemStarted(true);
    return true;
}

// Win32 reports errors synchronously, as each call's result: nothing to
// turn off for the teardown.
void BeginWindowSystemStop() {}

void StopWindowSystem()
{
    NoteWindowSystemStarted(false);
    StopTickTimer();
    UnregisterFormClass();
    StopEndRequests();
}

}  // namespace orvex
