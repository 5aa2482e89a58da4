/*
 * Gets the X display and window out of an SDL window, and reads atom lists from window properties.
 */
#include "X11Window.h"

#include <X11/Xatom.h>

namespace orvex::sdl {

X11Window X11Of(SDL_Window* sdl)
{
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!sdl || !SDL_GetWindowWMInfo(sdl, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

std::vector<Atom> AtomList(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> atoms;
    // Xlib returns format 32 items as C longs, the type behind Atom, so the cast holds on 64-bit
    // too; at most 4096 are read.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success &&
        data && type == XA_ATOM && format == 32)
        atoms.assign(reinterpret_cast<Atom*>(data), reinterpret_cast<Atom*>(data) + count);
    if (data)
        XFree(data);
    return atoms;
}


}  // namespace orvex::sdl
