// SDL events turned into the window messages of the forms.
#pragma once

#include "WindowSystem.h"

#include <SDL.h>

namespace orvex::sdl {

// Sends the event to the form whose window it is for, as the window
// messages it stands for. Events of other windows are dropped.
void DispatchEvent(const SDL_Event& event);

// The Windows key code of an SDL key, 0 for keys without one.
std::uint16_t VirtualKeyOf(SDL_Keycode key);

}  // namespace orvex::sdl
