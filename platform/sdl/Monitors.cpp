/*
 * Describes SDL's displays as monitors in pixels, works out the content scale and picks the
 * monitor a window is on. Scale questions all end in ContentScaleOfDisplay, which on X11 fetches
 * the resource text, parses it and divides by 96, whatever the display index, and elsewhere asks
 * SDL. The scale is not cached here; each window's native record keeps the last one it was told,
 * and TellScaleChange compares against that. Before SDL's video has started the scale is 1 and the
 * list of monitors empty.
 */
#include "Monitors.h"

#include "EndDeadline.h"
#include "NativeWindow.h"
#include "PixelScale.h"
#include "X11Window.h"

#include <X11/Xatom.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace orvex::sdl {

namespace {

// The DPI that counts as scale 1: 144 gives 1.5.
constexpr double kBaseDpi = 96.0;
// RESOURCE_MANAGER holds the screen's X resources, a few kilobytes; more
// than this is not read.
constexpr long kMostResourceWords = 65536;

// The X resources of the screen, as xrdb loaded them; empty when none.
std::string ScreenResources(Display* display)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string resources;
    DisplayRead asking("XGetWindowProperty");
    // The length counts 32-bit units, so at most 262,144 bytes come back. A property that does not
    // exist is a Success too, with type None, hence the checks of type and format.
    if (XGetWindowProperty(display, DefaultRootWindow(display), XA_RESOURCE_MANAGER, 0, kMostResourceWords, False,
                           XA_STRING, &type, &format, &count, &remaining, &data) == Success &&
        data && type == XA_STRING && format == 8)
        resources.assign(reinterpret_cast<const char*>(data), count);
    // Xlib allocated the data, and it is ours to free even when its type was not the one wanted.
    if (data)
        XFree(data);
    return resources;
}

// The value of "Xft.dpi:" at the start of a line, 0 when there is none or
// it is no positive number.
double XftDpi(const std::string& resources)
{
    static const std::string kName = "Xft.dpi:";
    for (std::size_t line = 0; line < resources.size();) {
        // The last line may have no newline: find then gives npos, and min makes the end of the
        // text its end.
        const std::size_t end = std::min(resources.find('\n', line), resources.size());
        if (resources.compare(line, kName.size(), kName) == 0 && line + kName.size() <= end) {
            // The value is cut off at its own line because strtod skips white space, newlines
            // included, and would take a number from the next line for an empty value. From
            // "Xft.dpi:\t144" it skips the tab and reads 144.
            const std::string value = resources.substr(line + kName.size(), end - line - kName.size());
            char* after = nullptr;
            const double dpi = std::strtod(value.c_str(), &after);
            // The first line with the name decides: a bad value there gives 0, and no later line
            // is tried.
            return after != value.c_str() && std::isfinite(dpi) && dpi > 0 ? dpi : 0;
        }
        line = end + 1;
    }
    return 0;
}

double X11ContentScale(Display* display)
{
    const double dpi = XftDpi(ScreenResources(display));
    return dpi > 0 ? dpi / kBaseDpi : 1.0;
}

// SDL names no driver while video is not running; strcmp must not be given that null.
bool OnX11() { return std::strcmp(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "", "x11") == 0; }

// SDL's own connection when a window of ours has one; otherwise a
// connection of our own for the one question.
double X11ContentScaleOfScreen()
{
    // CreateNativeWindow registers its window before it asks for the scale, so by then this branch
    // can find SDL's connection. It belongs to SDL and is not closed here.
    if (Display* display = X11Of(SdlWindowOf(AnyWindow())).display)
        return X11ContentScale(display);
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1.0;
    const double scale = X11ContentScale(display);
    XCloseDisplay(display);
    return scale;
}

// Rounds to the nearest pixel, halves away from zero, so that displays left of or above the origin
// round like the others: 3 at scale 1.5 gives 5, -3 gives -5.
int InPixels(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }

TMonitor MonitorOf(int index, PixelScale pixels)
{
    SDL_Rect bounds{0, 0, 0, 0};
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayBounds(index, &bounds);
    // Without a known work area the whole display counts as one.
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0)
        usable = bounds;
    TMonitor monitor;
    monitor.MonitorNum = index;
    // SDL lists the primary display first.
    monitor.Primary = index == 0;
    monitor.Left = InPixels(bounds.x, pixels.x);
    monitor.Top = InPixels(bounds.y, pixels.y);
    monitor.Width = InPixels(bounds.w, pixels.x);
    monitor.Height = InPixels(bounds.h, pixels.y);
    monitor.WorkLeft = InPixels(usable.x, pixels.x);
    monitor.WorkTop = InPixels(usable.y, pixels.y);
    monitor.WorkWidth = InPixels(usable.w, pixels.x);
    monitor.WorkHeight = InPixels(usable.h, pixels.y);
    monitor.Scale = ContentScaleOfDisplay(index);
    // SDL may have no name for the display, and a std::string cannot be made from null.
    const char* name = SDL_GetDisplayName(index);
    monitor.Name = name ? name : "";
    return monitor;
}

}  // namespace

double ContentScaleOfDisplay(int displayIndex)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return 1.0;
    if (OnX11())
        return X11ContentScaleOfScreen();
    float dpi = 0;
    return SDL_GetDisplayDPI(displayIndex, &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi / kBaseDpi : 1.0;
}

// SDL answers with a negative index when it cannot tell the display; the first one stands in.
double ContentScaleOfWindow(SDL_Window* sdl)
{
    const int index = SDL_GetWindowDisplayIndex(sdl);
    return ContentScaleOfDisplay(index < 0 ? 0 : index);
}

void TellScaleChange(HWND window, int displayIndex)
{
    const double scale = ContentScaleOfDisplay(displayIndex);
    if (scale == Native(window)->scale)
        return;
    // Stored before the message goes out, so that a handler that reads the record finds the new
    // scale, and a further call with the same scale sends nothing.
    Native(window)->scale = scale;
    const auto dpi = static_cast<unsigned>(std::lround(scale * kBaseDpi));
    // The same DPI goes in twice, for x and y: scale 1.5 sends 144 and 144. No suggested rectangle
    // comes with it, lParam being 0.
    DeliverMessage(window, WM_DPICHANGED, static_cast<WPARAM>(MakeLParam(dpi, dpi)), 0);
}

std::vector<TMonitor> NativeMonitors()
{
    std::vector<TMonitor> monitors;
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return monitors;
    const PixelScale pixels = ScreenPixelScale();
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; ++index)
        monitors.push_back(MonitorOf(index, pixels));
    return monitors;
}

// The display that holds most of the window, as Windows chooses
// (MonitorFromWindow); SDL's own choice, by the centre, where none holds
// any of it.
int NativeMonitorOf(HWND window)
{
    // Window and displays are both measured in SDL's units here, so nothing is converted to
    // pixels. A window 800 by 600 at x 1500, across two displays 1920 wide side by side, has 420
    // columns on the first and 380 on the second: 252,000 against 228,000, and index 0 wins.
    SDL_Window* sdl = SdlWindowOf(window);
    SDL_Rect area{0, 0, 0, 0};
    SDL_GetWindowPosition(sdl, &area.x, &area.y);
    SDL_GetWindowSize(sdl, &area.w, &area.h);
    int best = -1;
    long bestOverlap = 0;
    for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
        SDL_Rect bounds{0, 0, 0, 0};
        SDL_Rect common{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(index, &bounds) != 0 || !SDL_IntersectRect(&area, &bounds, &common))
            continue;
        const long overlap = static_cast<long>(common.w) * common.h;
        // Strictly greater, so that of two equal shares the lower index stays.
        if (overlap > bestOverlap) {
            best = index;
            bestOverlap = overlap;
        }
    }
    if (best < 0)
        best = SDL_GetWindowDisplayIndex(sdl);
    return best < 0 ? 0 : best;
}

}  // namespace orvex::sdl
