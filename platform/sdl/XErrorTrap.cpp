/*
 * Swaps Xlib's process-wide error handler for one that counts into file-level state, syncing first
 * so that each error meets the right handler.
 */
#include "XErrorTrap.h"

#include "EndDeadline.h"
#include "X11Window.h"

namespace orvex::sdl {

namespace {

XErrorHandler previous = nullptr;
int caught = 0;

int CountError(Display*, XErrorEvent*)
{
    ++caught;
    return 0;
}

void Sync(Display* display)
{
    DisplayRead waiting("XSync");
    XSync(display, False);
}

}  // namespace

XErrorTrap::XErrorTrap(SDL_Window* window) : display_(X11Of(window).display)
{
    if (!display_)
        return;
    // Errors of earlier requests are not this step's.
    Sync(display_);
    caught = 0;
    previous = XSetErrorHandler(CountError);
}

XErrorTrap::~XErrorTrap()
{
    if (!display_)
        return;
    // Errors still on their way must arrive while CountError is installed; after the restore they
    // would go to the previous handler.
    Sync(display_);
    XSetErrorHandler(previous);
}

bool XErrorTrap::Caught()
{
    if (display_)
        Sync(display_);
    return caught > 0;
}

}  // namespace orvex::sdl
