#include "XErrorTrap.h"

#include "X11Window.h"

namespace orvex {

namespace {

XErrorHandler previous = nullptr;
int caught = 0;

int CountError(Display*, XErrorEvent*)
{
    ++caught;
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap(SDL_Window* window) : display_(X11Of(window).display)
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
