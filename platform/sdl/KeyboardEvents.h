// SDL's keyboard events turned into the key, character and focus messages
// of the forms, and the keyboard's state as those messages tell it.
#pragma once

#include "WindowSystem.h"

#include <SDL.h>

namespace orvex::sdl {

// WM_KEYDOWN, and for Backspace, Tab, Enter and Esc the WM_CHAR they type,
// as Win32's TranslateMessage makes it.
void DispatchKeyDown(HWND window, const SDL_KeyboardEvent& event);
void DispatchKeyUp(HWND window, const SDL_KeyboardEvent& event);
// One WM_CHAR for each UTF-16 code unit of the text.
void DispatchTextInput(HWND window, const SDL_TextInputEvent& event);
// WM_SETFOCUS, WM_KILLFOCUS; a window that loses the keyboard forgets the
// keys held, whose releases go elsewhere.
void DispatchFocus(HWND window, bool gained);

}  // namespace orvex::sdl
