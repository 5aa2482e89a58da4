#include "CapturedCursor.h"

#include "NativeWindow.h"

namespace orvex::sdl {

namespace {

// The one window that holds the pointer now, if any.
HWND holder = nullptr;

void Hold(HWND window, bool hold)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl)
        return;
    // Relative mode alone lets the pointer go where it likes on some X
    // servers; the grab keeps it in the window, as the server will say.
    SDL_SetWindowGrab(sdl, hold ? SDL_TRUE : SDL_FALSE);
    SDL_SetRelativeMouseMode(hold ? SDL_TRUE : SDL_FALSE);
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
