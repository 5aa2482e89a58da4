#include "DroppedFiles.h"

#include "EndDeadline.h"
#include "NativeWindow.h"
#include "PixelScale.h"
#include "X11Window.h"

#include <cmath>
#include <unordered_map>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace orvex::sdl {

namespace {

struct RootPoint {
    int x = 0;
    int y = 0;
};

_XDisplay* watched = nullptr;
Atom xdndPosition = None;
Bool (*previous)(Display*, XEvent*, xEvent*) = nullptr;
// The last point a source named, by the X window it was sent to.
std::unordered_map<Window, RootPoint>& Positions()
{
    static auto* positions = new std::unordered_map<Window, RootPoint>;
    return *positions;
}

// The files of the drop under way, by SDL window.
std::unordered_map<Uint32, TDropFiles>& Drops()
{
    static auto* drops = new std::unordered_map<Uint32, TDropFiles>;
    return *drops;
}

// Runs while Xlib reads, its lock held: nothing here may call Xlib.
Bool NotePosition(Display* display, XEvent* event, xEvent* wire)
{
    const Bool keep = previous(display, event, wire);
    if (keep && event->xclient.message_type == xdndPosition && event->xclient.format == 32) {
        // XdndPosition: the pointer's root position, x in the high word.
        const auto packed = static_cast<unsigned long>(event->xclient.data.l[2]);
        Positions()[event->xclient.window] = {static_cast<int>((packed >> 16) & 0xFFFF),
                                              static_cast<int>(packed & 0xFFFF)};
    }
    return keep;
}

// The drop point in the window's units: the last position the source
// named, or where the pointer is when no source named one.
void DropPointInUnits(SDL_Window* sdl, int& x, int& y)
{
    const X11Window x11 = X11Of(sdl);
    const auto found = x11.display ? Positions().find(x11.window) : Positions().end();
    if (found == Positions().end()) {
        SDL_GetMouseState(&x, &y);
        return;
    }
    Window child = 0;
    DisplayRead asking("XTranslateCoordinates");
    XTranslateCoordinates(x11.display, DefaultRootWindow(x11.display), x11.window, found->second.x, found->second.y,
                          &x, &y, &child);
    Positions().erase(found);
}

void DropPoint(HWND window, TDropFiles& drop)
{
    SDL_Window* sdl = SdlWindowOf(window);
    int x = 0;
    int y = 0;
    DropPointInUnits(sdl, x, y);
    const PixelScale scale = PixelScaleOf(sdl);
    drop.X = static_cast<int>(std::floor(x * scale.x));
    drop.Y = static_cast<int>(std::floor(y * scale.y));
}

}  // namespace

void WatchDropPositions(_XDisplay* display)
{
    if (!display || display == watched)
        return;
    watched = display;
    Positions().clear();
    xdndPosition = XInternAtom(display, "XdndPosition", False);
    previous = XESetWireToEvent(display, ClientMessage, NotePosition);
}

void DispatchDrop(HWND window, const SDL_DropEvent& event)
{
    TDropFiles& drop = Drops()[event.windowID];
    if (event.type == SDL_DROPFILE && event.file) {
        drop.Files.emplace_back(event.file);
        return;
    }
    if (event.type != SDL_DROPCOMPLETE)
        return;
    TDropFiles done = std::move(drop);
    Drops().erase(event.windowID);
    if (done.Files.empty())
        return;
    DropPoint(window, done);
    DeliverMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(&done), 0);
}

}  // namespace orvex::sdl
