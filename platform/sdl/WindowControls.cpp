// The window from code on SDL: geometry, frame, full screen, the smallest
// size and stacking. With an X window manager each goes through SDL, which
// speaks the manager's conventions (EWMH: _NET_WM_STATE, _MOTIF_WM_HINTS,
// WM_NORMAL_HINTS); without one nobody acts on those requests, so full
// screen and stacking are done here on the window itself, as maximise is
// (NativeWindow.cpp).
#include "WindowSystem.h"

#include "EndDeadline.h"
#include "NativeWindow.h"
#include "PixelScale.h"
#include "X11Window.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvex::sdl {

// WindowIcon.cpp.
bool SetNativeIcon(HWND window, int width, int height, const std::uint32_t* pixels, std::string& reason);

namespace {

struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The frame the window manager told; none before it has, or without one.
Frame FrameOf(SDL_Window* sdl)
{
    Frame frame;
    if (SDL_GetWindowBordersSize(sdl, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return {};
    return frame;
}

int Pixels(int units, double scale) { return static_cast<int>(std::lround(units * scale)); }
int Units(int pixels, double scale) { return static_cast<int>(std::lround(pixels / scale)); }

// The client area in window units, as SDL keeps it.
SDL_Rect ClientUnits(SDL_Window* sdl)
{
    SDL_Rect client{0, 0, 0, 0};
    SDL_GetWindowPosition(sdl, &client.x, &client.y);
    SDL_GetWindowSize(sdl, &client.w, &client.h);
    return client;
}

void PlaceClient(SDL_Window* sdl, const SDL_Rect& client)
{
    SDL_SetWindowSize(sdl, std::max(1, client.w), std::max(1, client.h));
    SDL_SetWindowPosition(sdl, client.x, client.y);
}

// SDL writes _MOTIF_WM_HINTS only when the atom exists already, which on
// a server where no window manager has run it does not: made here, the
// frame asked for is on the window for a manager that starts later.
void ApplyBorderStyle(SDL_Window* sdl, TFormBorderStyle style)
{
    if (Display* display = X11Of(sdl).display) {
        DisplayRead interning("XInternAtom");
        XInternAtom(display, "_MOTIF_WM_HINTS", False);
    }
    SDL_SetWindowBordered(sdl, style == TFormBorderStyle::bsNone ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowResizable(sdl, style == TFormBorderStyle::bsSizeable ? SDL_TRUE : SDL_FALSE);
}

// _NET_WM_STATE_ABOVE added to or taken from the window's own list, and
// the window raised: what a window manager would do, for the manager that
// starts later to find.
void MarkAboveByHand(SDL_Window* sdl, bool on)
{
    const X11Window x11 = X11Of(sdl);
    if (!x11.display)
        return;
    DisplayRead marking("XInternAtom");
    const Atom state = XInternAtom(x11.display, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(x11.display, "_NET_WM_STATE_ABOVE", False);
    std::vector<Atom> atoms = AtomList(x11.display, x11.window, state);
    atoms.erase(std::remove(atoms.begin(), atoms.end(), above), atoms.end());
    if (on)
        atoms.push_back(above);
    XChangeProperty(x11.display, x11.window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
    if (on)
        XRaiseWindow(x11.display, x11.window);
    XFlush(x11.display);
}

bool Shown(SDL_Window* sdl) { return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN) != 0; }

void EnterFullScreenByHand(NativeWindow& native)
{
    SDL_Rect monitor{0, 0, 0, 0};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(native.sdl), &monitor) != 0)
        return;
    native.windowedBounds = ClientUnits(native.sdl);
    native.fullScreenByUs = true;
    SDL_SetWindowBordered(native.sdl, SDL_FALSE);
    PlaceClient(native.sdl, monitor);
    SDL_RaiseWindow(native.sdl);
}

void LeaveFullScreenByHand(HWND window)
{
    NativeWindow& native = *Native(window);
    native.fullScreenByUs = false;
    ApplyBorderStyle(native.sdl, window->controls.borderStyle);
    PlaceClient(native.sdl, native.windowedBounds);
}

}  // namespace

WindowBounds NativeClientBounds(HWND window)
{
    SDL_Window* sdl = Native(window)->sdl;
    const PixelScale scale = PixelScaleOf(sdl);
    const SDL_Rect client = ClientUnits(sdl);
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(sdl, &width, &height);
    return {Pixels(client.x, scale.x), Pixels(client.y, scale.y), width, height};
}

WindowBounds NativeOuterBounds(HWND window)
{
    SDL_Window* sdl = Native(window)->sdl;
    const PixelScale scale = PixelScaleOf(sdl);
    const SDL_Rect client = ClientUnits(sdl);
    const Frame frame = FrameOf(sdl);
    return {Pixels(client.x - frame.left, scale.x), Pixels(client.y - frame.top, scale.y),
            Pixels(client.w + frame.left + frame.right, scale.x), Pixels(client.h + frame.top + frame.bottom, scale.y)};
}

// SDL places and sizes the client area; the frame the window manager has
// told is taken off. Before the first show the bounds wait for the frame
// (ShowNativeWindow).
void SetNativeOuterBounds(HWND window, const WindowBounds& outer)
{
    NativeWindow& native = *Native(window);
    native.outer = outer;
    const PixelScale scale = PixelScaleOf(native.sdl);
    const Frame frame = FrameOf(native.sdl);
    PlaceClient(native.sdl, {Units(outer.left, scale.x) + frame.left, Units(outer.top, scale.y) + frame.top,
                             Units(outer.width, scale.x) - frame.left - frame.right,
                             Units(outer.height, scale.y) - frame.top - frame.bottom});
}

// SDL keeps a full-screen window's frame as it is; the style comes with
// the return.
void SetNativeBorderStyle(HWND window, TFormBorderStyle style)
{
    if (!window->controls.fullScreen)
        ApplyBorderStyle(Native(window)->sdl, style);
}

// SDL's desktop full screen keeps the monitor's mode; the window manager
// puts the window back where it was.
void SetNativeFullScreen(HWND window, bool on)
{
    NativeWindow& native = *Native(window);
    if (native.fullScreenByUs && !on) {
        LeaveFullScreenByHand(window);
        return;
    }
    if (on && !WindowManagerRunning(native.sdl)) {
        EnterFullScreenByHand(native);
        return;
    }
    SDL_SetWindowFullscreen(native.sdl, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!on)
        ApplyBorderStyle(native.sdl, window->controls.borderStyle);
}

// SDL grows a smaller window to the new smallest size itself; it takes no
// size below one unit.
void SetNativeMinimumClientSize(HWND window, int width, int height)
{
    SDL_Window* sdl = Native(window)->sdl;
    const PixelScale scale = PixelScaleOf(sdl);
    SDL_SetWindowMinimumSize(sdl, std::max(1, Units(width, scale.x)), std::max(1, Units(height, scale.y)));
}

void SetNativeAlwaysOnTop(HWND window, bool on)
{
    SDL_Window* sdl = Native(window)->sdl;
    SDL_SetWindowAlwaysOnTop(sdl, on ? SDL_TRUE : SDL_FALSE);
    if (Shown(sdl) && !WindowManagerRunning(sdl))
        MarkAboveByHand(sdl, on);
}

void ApplyWindowControls(HWND window)
{
    const WindowControls& controls = window->controls;
    SDL_Window* sdl = Native(window)->sdl;
    ApplyBorderStyle(sdl, controls.borderStyle);
    if (controls.alwaysOnTop)
        SDL_SetWindowAlwaysOnTop(sdl, SDL_TRUE);
    if (controls.minClient.width > 0 || controls.minClient.height > 0)
        sdl::SetNativeMinimumClientSize(window, controls.minClient.width, controls.minClient.height);
    const NativeWindow& native = *Native(window);
    if (!native.icon.empty()) {
        std::string reason;
        const std::vector<std::uint32_t> icon = native.icon;
        sdl::SetNativeIcon(window, native.iconWidth, native.iconHeight, icon.data(), reason);
    }
}

}  // namespace orvex::sdl
