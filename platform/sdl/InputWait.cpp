#include "InputWait.h"

#include "EndDeadline.h"
#include "EndSignals.h"
#include "InputIntake.h"
#include "NativeWindow.h"
#include "X11Window.h"

#include <poll.h>

namespace orvex::sdl {

namespace {

// Where no X connection can be watched (Wayland), SDL is asked again this
// often.
constexpr int kSliceMs = 10;

// SDL's connection, known through any of the program's windows.
Display* WatchedConnection()
{
    const HWND window = AnyWindow();
    return window ? X11Of(SdlWindowOf(window)).display : nullptr;
}

int SleepLimit(int timeoutMs, bool watched)
{
    if (watched || !AnyWindow())
        return timeoutMs;
    return timeoutMs < 0 || timeoutMs > kSliceMs ? kSliceMs : timeoutMs;
}

// Sends what is buffered (the server answers only what it has seen) and
// finds events that Xlib has read already, which poll cannot see.
bool InputAlreadyRead(Display* display)
{
    DisplayRead reading("XEventsQueued");
    return XEventsQueued(display, QueuedAfterFlush) > 0 || DeferredInputWaiting();
}

}  // namespace

void WaitForInput(int timeoutMs)
{
    Display* display = WatchedConnection();
    if (display && InputAlreadyRead(display))
        return;
    pollfd fds[2];
    nfds_t count = 0;
    if (EndSignalWakeFd() >= 0)
        fds[count++] = {EndSignalWakeFd(), POLLIN, 0};
    if (display)
        fds[count++] = {ConnectionNumber(display), POLLIN, 0};
    poll(fds, count, SleepLimit(timeoutMs, display != nullptr));
    DrainEndSignalWake();
}

}  // namespace orvex::sdl
