#include "CapturedCursor.h"

#include "EndDeadline.h"
#include "NativeWindow.h"
#include "X11Window.h"

namespace orvex::sdl {

namespace {

// The one window that holds the pointer now, if any.
HWND holder = nullptr;

// SDL's own grab leaves the pointer free to leave the window: the grab
// is made again, confined to the window, with the events SDL asks for.
void Confine(SDL_Window* sdl)
{
    const X11Window x11 = X11Of(sdl);
    if (!x11.display)
        return;
    DisplayRead grabbing("XGrabPointer");
    constexpr unsigned kMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | FocusChangeMask;
    XGrabPointer(x11.display, x11.window, True, kMask, GrabModeAsync, GrabModeAsync, x11.window, None, CurrentTime);
    XFlush(x11.display);
}

void Hold(HWND window, bool hold)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl)
        return;
    SDL_SetWindowGrab(sdl, hold ? SDL_TRUE : SDL_FALSE);
    SDL_SetRelativeMouseMode(hold ? SDL_TRUE : SDL_FALSE);
    if (hold)
        Confine(sdl);
    if (hold)
        holder = window;
    else if (holder == window)
        holder = nullptr;
}

bool Focused(HWND window)
{
    SDL_Window* sdl = SdlWindowOf(window);
    return sdl && SDL_GetKeyboardFocus() == sdl;
}

}  // namespace

void SetNativeCursorCaptured(HWND window)
{
    Hold(window, window->cursorCaptured && Focused(window));
}

void LetGoOfCursor(HWND window)
{
    if (holder == window)
        Hold(window, false);
}

void FollowFocusWithCursor(HWND window, bool gained)
{
    if (window->cursorCaptured)
        Hold(window, gained);
}

bool HoldsPointer(HWND window) { return holder == window && SDL_GetRelativeMouseMode() == SDL_TRUE; }

}  // namespace orvex::sdl
