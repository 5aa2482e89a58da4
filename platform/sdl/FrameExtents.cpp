/*
 * Polls the X server until a window has its _NET_FRAME_EXTENTS property or the patience runs out.
 * ToldFrames first checks that the property is listed as supported on the root window, since
 * otherwise the wait could last its full time for nothing.
 */
#include "FrameExtents.h"

#include "EventQueue.h"
#include "X11Window.h"

#include <X11/Xatom.h>

#include <chrono>
#include <vector>

namespace orvex::sdl {

namespace {

constexpr auto kFramePatience = std::chrono::seconds(5);
constexpr Uint32 kPollMilliseconds = 4;

bool HasProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 4, False, AnyPropertyType, &type, &format,
                                          &count, &remaining, &data);
    if (data)
        XFree(data);
    // Xlib returns Success for an absent property too and tells it by the type None; an existing
    // property counts whatever its type or value.
    return status == Success && type != None;
}

bool ToldFrames(Display* display, Atom extents)
{
    const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    for (Atom atom : AtomList(display, DefaultRootWindow(display), supported))
        if (atom == extents)
            return true;
    return false;
}

}  // namespace

bool WaitForFrameExtents(SDL_Window* sdl)
{
    const X11Window x11 = X11Of(sdl);
    Display* display = x11.display;
    if (!display)
        return false;
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!ToldFrames(display, extents))
        return false;
    const auto deadline = std::chrono::steady_clock::now() + kFramePatience;
    bool told = HasProperty(display, x11.window, extents);
    while (!told && std::chrono::steady_clock::now() < deadline) {
        SDL_Delay(kPollMilliseconds);
        told = HasProperty(display, x11.window, extents);
    }
    // This runs after a timeout as well. PumpSdlEvents, unlike PumpEvents, does not give deferred
    // input back to Xlib.
    PumpSdlEvents();
    return told;
}

}  // namespace orvex::sdl
