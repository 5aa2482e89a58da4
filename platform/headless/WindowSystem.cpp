// The headless back-end of the window system interface (WindowSystem.h):
// forms without a screen, drawn offscreen through EGL on Mesa's
// surfaceless platform (llvmpipe, or a GPU's driver where one is), for
// thumbnails, screenshots and tests on a machine with no display. Linux
// only. A program chooses it before Application.Initialize
// (TApplication::UseWindowSystem), or the user does (ORVEX_WINDOW_SYSTEM=
// headless); a missing display never chooses it. This file starts and
// stops it.
//
// Implemented:
//  - Start-up on EGL's surfaceless platform with desktop OpenGL, no
//    X server, Wayland compositor or DISPLAY needed (Display.cpp).
//  - Windows (NativeWindow.cpp) as state: the client size (the outer size
//    asked for: there is no frame), caption, visibility, a size limit,
//    maximise (to a 1280 by 1024 screen, the primary screen's size) and
//    restore. The first show sends WM_SIZE and a paint; a size set
//    (TForm::SetClientSize, maximise, restore) sends WM_SIZE, with
//    WM_SYSCOMMAND for maximise and restore, and a paint.
//  - The GL surface (GlContext.cpp): an EGL config for the pixel format
//    request (at least the colour, alpha, depth and stencil bits asked
//    for, 8 bits a channel preferred), a pbuffer of the client size,
//    made anew when the size changes, with the context that drew to it
//    moved over; as many contexts per window as asked for. Mesa's
//    pbuffers have a back buffer, so GL code, SaveFrame's read of it
//    included, is the window's. A swap waits for the frame to be drawn
//    (glFinish) and presents nothing.
//  - Messages (MessageQueue.cpp): a queue of the back-end's own messages
//    and of the input that programs and tests queue (TForm::QueueMessage):
//    keys (the keyboard's state and the modifiers from the key messages
//    delivered), typed characters, mouse buttons, moves and wheel steps,
//    WM_CLOSE and any other message, delivered in order; paints, one a
//    window, once nothing else waits. Timers tick between them as with
//    a window; the wait sleeps until the next timer.
//  - Message boxes: none shown; the shared code gives their text to the
//    dialog sink or to stderr. Input queued while a box is open (from a
//    sink) is dropped.
//
// Not implemented:
//  - Input from anywhere but the program: no keyboard, pointer or focus
//    of a user, no pointer merging, no mouse capture.
//  - Requests to end the program from outside: SIGTERM, SIGINT and SIGHUP
//    keep their default action and end it at once.
//  - Accumulation buffers (EGL has none), colour-index pixels, overlays.
//  - Swap intervals other than 0: there is no vertical blank.
//  - The raw event hook (NativeAccess.h): there are no window-system
//    events; NativeWindowOf gives the form's EGLSurface (made anew with
//    each size), NativeContextOf the EGLContext.
//  - Waiting for nothing: with no timer and nothing queued, the loop
//    sleeps until a signal ends the program.
#include "Display.h"
#include "MessageQueue.h"

namespace orvex::headless {

bool StartWindowSystem(const std::string&, std::string& reason) { return OpenDisplay(reason); }

void BeginWindowSystemStop() {}

void StopWindowSystem()
{
    ForgetAllMessages();
    CloseDisplay();
}

}  // namespace orvex::headless
