#include "XErrorTrap.h"

#include <SDL_syswm.h>

namespace orvex {

namespace {

XErrorHandler previous = nullptr;
int caught = 0;

int CountError(Display*, XErrorEvent*)
{
    ++caught;
    return 0;
}

Display* DisplayOf(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return info.info.x11.display;
}

}  // namespace

XErrorTrap::XErrorTrap(SDL_Window* window) : display_(DisplayOf(window))
{
    if (!display_)
        return;
    // Errors of earlier requests are not this step's.
    XSync(display_, False);
    caught = 0;
    previous = XSetErrorHandler(CountError);
}

XErrorTrap::~XErrorTrap()
{
    if (!display_)
        return;
    XSync(display_, False);
    XSetErrorHandler(previous);
}

bool XErrorTrap::Caught()
{
    if (display_)
        XSync(display_, False);
    return caught > 0;
}

}  // namespace orvex
