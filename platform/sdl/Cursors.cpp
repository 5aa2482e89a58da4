#include "Cursors.h"

#include "NativeWindow.h"

#include <SDL.h>

#include <map>

namespace orvex::sdl {

namespace {

std::map<int, SDL_Cursor*>& Made()
{
    static std::map<int, SDL_Cursor*> cursors;
    return cursors;
}

// SDL's pointer is one for the whole program: until a form asks for a
// shape of its own it is left to what else sets it (an ImGui back-end).
bool& ShapeShownByUs()
{
    static bool shown = false;
    return shown;
}

// SDL's own default for crDefault, so that a form that never sets a shape
// shows what it always has.
SDL_SystemCursor SystemShape(TCursor cursor)
{
    switch (cursor) {
    case crCross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case crIBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case crSizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case crSizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case crSizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case crSizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case crNo:
        return SDL_SYSTEM_CURSOR_NO;
    case crHandPoint:
        return SDL_SYSTEM_CURSOR_HAND;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

SDL_Cursor* CursorFor(TCursor cursor)
{
    if (cursor == crDefault)
        return SDL_GetDefaultCursor();
    SDL_Cursor*& made = Made()[cursor];
    if (!made)
        made = SDL_CreateSystemCursor(SystemShape(cursor));
    return made ? made : SDL_GetDefaultCursor();
}

}  // namespace

void ShowCursorOf(HWND window)
{
    const TCursor cursor = window->controls.cursor;
    if (cursor == crDefault && !ShapeShownByUs())
        return;
    ShapeShownByUs() = cursor != crDefault;
    if (cursor == crNone) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SetCursor(CursorFor(cursor));
    SDL_ShowCursor(SDL_ENABLE);
}

void ForgetCursors()
{
    for (auto& [shape, cursor] : Made())
        if (cursor)
            SDL_FreeCursor(cursor);
    Made().clear();
    ShapeShownByUs() = false;
}

void SetNativeCursor(HWND window, TCursor)
{
    if (SDL_GetMouseFocus() == SdlWindowOf(window))
        ShowCursorOf(window);
}

}  // namespace orvex::sdl
