// The SDL2 back-end of the window system interface (WindowSystem.h), for
// X11 and for Wayland through SDL. This file starts and stops it: SDL's
// video on a display someone can see, and the program's end when that
// display goes away.
//
// Implemented:
//  - Start-up on the window system the environment names (DISPLAY,
//    WAYLAND_DISPLAY), asking an X server that is just starting again for
//    a few seconds (VideoStart.cpp); a driver that shows no window
//    (offscreen, dummy) is refused with its name as the reason.
//  - Windows (NativeWindow.cpp): SDL windows behind the forms' handles,
//    made anew with an OpenGL visual when the pixel format is set; the
//    outer size taken once the X window manager has told the frame
//    (FrameExtents.cpp: _NET_FRAME_EXTENTS, asked for, not waited for
//    blindly); maximise and restore done by hand where no window manager
//    runs.
//  - Messages (MessageLoop.cpp, EventQueue.cpp, EventTranslation.cpp,
//    KeyMap.cpp, KeyboardEvents.cpp): SDL events translated into the
//    messages of the forms, typed text into WM_CHAR's UTF-16 units;
//    SDL's queue keeps every pointer move, so EventQueue.cpp merges runs of
//    them itself and holds exposes back for one paint. Drawable pixels from
//    SDL's window units on scaled screens (PixelScale.cpp, with a test
//    hook for a scale no screen here has).
//  - The GL surface (GlContext.cpp): SDL's GL attributes from the pixel
//    format request, one context per window; an X error while a context is
//    made or made current fails that step instead of ending the program
//    (XErrorTrap.cpp).
//  - Requests to end the program: SIGTERM, SIGINT and SIGHUP are caught
//    here, SDL's handlers off (EndSignals.cpp): a flag that the loop takes
//    before any other message, however long SDL's queue, and a self-pipe
//    that wakes the loop's sleep, a poll on the X connection
//    (InputWait.cpp). A request that one read of a backlog in Xlib holds
//    up for 750 ms ends the program at once, with 128 + the signal
//    (EndDeadline.cpp).
//  - Input floods in bounded memory and in order: what Xlib queues is
//    watched as it is read (InputIntake.cpp); input past 128 queued events
//    is set aside and goes on once Xlib's queue is worked off, the common
//    keys straight to SDL's queue (OwnKeyEvents.cpp); past 65,536 set
//    aside presses are dropped with their releases, and all input once
//    the program is asked to end.
//  - Message boxes (MessageBox.cpp): SDL's box, which runs in a helper
//    process forked for it. The program's input meanwhile is dropped when
//    the box closes (ModalInput.cpp); a request to end closes the box and
//    ends the program, and a helper never outlives the program nor runs
//    its teardown (BoxSignals.cpp).
//  - A lost display ends the program at once with a message and status 1,
//    touching nothing of the dead connection (DisplayLoss.cpp).
//  - Teardown: X errors that come while the windows are freed and the
//    connection closes are ignored (an answer about a window already
//    destroyed), so that Xlib's default handler does not exit() from
//    inside SDL_Quit.
//  - The primary screen's size (PrimaryScreen.cpp); the monitors and their
//    content scale (Monitors.cpp: the Xft.dpi resource on X11).
//  - The window from code (WindowControls.cpp, WindowIcon.cpp,
//    Cursors.cpp): bounds, frame, full screen, the smallest size,
//    stacking through SDL and the window manager's conventions, done by
//    hand where no window manager runs; the icon; the pointer's shape per
//    form, shown as the pointer enters it.
//  - What lies beneath, for the program's own use (NativeAccess.h): the
//    SDL window and GL context, and every SDL event offered to the
//    program's hook before it is translated (MessageLoop.cpp).
//
// Not implemented:
//  - A quit message of the program's own (PostNativeQuit): the shared loop
//    is the only reader of SDL's queue.
//  - Window systems other than X11 and Wayland; window-manager specifics
//    are tested on X11 only.
//  - Frames and X errors on Wayland: with no X connection behind SDL
//    there, no frame is waited for and no X error is trapped; the loop's
//    sleep asks SDL again every 10 ms instead of watching the connection.
#include "WindowSystem.h"

#include "Cursors.h"
#include "DisplayLoss.h"
#include "EndDeadline.h"
#include "EndSignals.h"
#include "InputIntake.h"
#include "VideoStart.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstring>

namespace orvex::sdl {

namespace {

// Drivers that put a window on a screen someone looks at.
bool ShowsWindows(const char* driver)
{
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// The program's handler from before the teardown, set back once the
// connection is closed.
XErrorHandler handlerBeforeStop = nullptr;
bool stopping = false;

int IgnoreTeardownError(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool StartWindowSystem(const std::string& title, std::string& reason)
{
    // The application decides when it ends: a closed last window or a
    // refused close must not end the loop behind its back.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates the window also starts a drag.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The end signals are the program's own (EndSignals.cpp).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (StartVideo() != 0) {
        reason = SDL_GetError();
        return false;
    }
    EndOnDisplayLoss(title);
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!ShowsWindows(driver)) {
        reason = std::string("the video driver \"") + (driver ? driver : "") + "\" shows no windows";
        SDL_Quit();
        return false;
    }
    CatchEndSignals();
    StartEndDeadline(title);
    // Typed text comes as SDL_TEXTINPUT, for the forms' WM_CHAR.
    SDL_StartTextInput();
    return true;
}

void BeginWindowSystemStop()
{
    if (stopping)
        return;
    handlerBeforeStop = XSetErrorHandler(IgnoreTeardownError);
    stopping = true;
}

void StopWindowSystem()
{
    BeginWindowSystemStop();
    ForgetInputIntake();
    ForgetCursors();
    {
        DisplayRead closing("SDL_Quit");
        SDL_Quit();
    }
    XSetErrorHandler(handlerBeforeStop);
    stopping = false;
    ReleaseEndSignals();
    StopEndDeadline();
}

}  // namespace orvex::sdl
