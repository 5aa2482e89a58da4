// The window system's side of a form's size limit, in drawable pixels.
#include "WindowSystem.h"

#include "EndDeadline.h"
#include "NativeWindow.h"
#include "PixelScale.h"
#include "X11Window.h"

namespace orvex::sdl {

namespace {

// Window units from drawable pixels, for SDL's size calls.
void ToWindowUnits(SDL_Window* sdl, int& width, int& height)
{
    const PixelScale scale = PixelScaleOf(sdl);
    width = static_cast<int>(width / scale.x);
    height = static_cast<int>(height / scale.y);
}

}  // namespace

// One round trip, as the GL driver makes for the same answer each frame.
// The window is the form's own; one destroyed by another client fails the
// driver's request as well.
void CurrentNativeClientSize(HWND window, int& width, int& height)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl)
        return;
    SDL_GetWindowSizeInPixels(sdl, &width, &height);
    const X11Window x11 = X11Of(sdl);
    if (!x11.display)
        return;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned w = 0;
    unsigned h = 0;
    unsigned border = 0;
    unsigned depth = 0;
    DisplayRead asking("XGetGeometry");
    if (XGetGeometry(x11.display, x11.window, &root, &x, &y, &w, &h, &border, &depth)) {
        width = static_cast<int>(w);
        height = static_cast<int>(h);
    }
}

void SetNativeClientSize(HWND window, int width, int height)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl)
        return;
    ToWindowUnits(sdl, width, height);
    SDL_SetWindowSize(sdl, width, height);
}

void SetNativeMaximumClientSize(HWND window, int width, int height)
{
    SDL_Window* sdl = SdlWindowOf(window);
    if (!sdl)
        return;
    ToWindowUnits(sdl, width, height);
    SDL_SetWindowMaximumSize(sdl, width, height);
}

}  // namespace orvex::sdl
