// The X11 connection and window behind an SDL window, for the few things
// SDL does not ask the X server itself.
#pragma once

#include <SDL_syswm.h>

#include <vector>

namespace orvex::sdl {

struct X11Window {
    Display* display = nullptr;  // null: no window, or another window system
    Window window = 0;
};

X11Window X11Of(SDL_Window* sdl);

// The atoms of a window property of type ATOM; empty when missing.
std::vector<Atom> AtomList(Display* display, Window window, Atom property);

}  // namespace orvex::sdl
