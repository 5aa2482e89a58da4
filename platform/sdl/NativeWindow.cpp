#include "NativeWindow.h"

#include "FrameExtents.h"
#include "Trace.h"
#include "X11Window.h"

#include <X11/Xatom.h>

#include <unordered_map>

namespace orvex {

namespace {

std::unordered_map<Uint32, HWND>& Windows()
{
    // Never destroyed: the global application may free its forms during
    // static destruction.
    static auto* windows = new std::unordered_map<Uint32, HWND>;
    return *windows;
}

// True when an X window manager has announced itself on the root window,
// or on any other window system (which always has a compositor).
bool WindowManagerRunning(SDL_Window* sdl)
{
    Display* display = X11Of(sdl).display;
    if (!display)
        return true;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &remaining, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

}  // namespace

HWND FindWindow(Uint32 windowId)
{
    const auto found = Windows().find(windowId);
    return found == Windows().end() ? nullptr : found->second;
}

bool CreateNativeWindow(HWND window, int left, int top, int width, int height, const std::string& title,
                        bool opengl)
{
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opengl)
        flags |= SDL_WINDOW_OPENGL;
    SDL_Window* sdl = SDL_CreateWindow(title.c_str(), left, top, width, height, flags);
    if (!sdl)
        return false;
    window->sdl = sdl;
    Windows()[SDL_GetWindowID(sdl)] = window;
    return true;
}

bool RecreateWithOpenGl(HWND window)
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    SDL_GetWindowPosition(window->sdl, &left, &top);
    SDL_GetWindowSize(window->sdl, &width, &height);
    const std::string title = SDL_GetWindowTitle(window->sdl);
    const bool visible = (SDL_GetWindowFlags(window->sdl) & SDL_WINDOW_SHOWN) != 0;

    DestroyNativeWindow(window);
    const bool created = CreateNativeWindow(window, left, top, width, height, title, true);
    if (!created)
        CreateNativeWindow(window, left, top, width, height, title, false);
    if (visible && window->sdl)
        SDL_ShowWindow(window->sdl);
    return created;
}

void DestroyNativeWindow(HWND window)
{
    if (!window->sdl)
        return;
    TraceStep("DestroyWindow");
    Windows().erase(SDL_GetWindowID(window->sdl));
    SDL_DestroyWindow(window->sdl);
    window->sdl = nullptr;
}

namespace {

struct Frame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

// The window manager tells the frame's size some time after the window is
// mapped, where a window manager runs at all.
bool WaitForFrame(SDL_Window* sdl, Frame& frame)
{
    if (!WindowManagerRunning(sdl) || !WaitForFrameExtents(sdl))
        return false;
    return SDL_GetWindowBordersSize(sdl, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
           frame.top + frame.left + frame.bottom + frame.right > 0;
}

}  // namespace

void FitOuterSize(HWND window, int left, int top, int width, int height)
{
    Frame frame;
    if (!window->sdl || !WaitForFrame(window->sdl, frame))
        return;
    SDL_SetWindowSize(window->sdl, width - frame.left - frame.right, height - frame.top - frame.bottom);
    SDL_SetWindowPosition(window->sdl, left + frame.left, top + frame.top);
}

void MaximizeNativeWindow(HWND window)
{
    if (!window->sdl || window->maximizedByUs)
        return;
    if (WindowManagerRunning(window->sdl)) {
        SDL_MaximizeWindow(window->sdl);
        return;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window->sdl), &usable) != 0)
        return;
    SDL_GetWindowPosition(window->sdl, &window->restoreBounds.x, &window->restoreBounds.y);
    SDL_GetWindowSize(window->sdl, &window->restoreBounds.w, &window->restoreBounds.h);
    window->maximizedByUs = true;
    SDL_SetWindowPosition(window->sdl, usable.x, usable.y);
    SDL_SetWindowSize(window->sdl, usable.w, usable.h);
}

void RestoreNativeWindow(HWND window)
{
    if (!window->sdl)
        return;
    if (!window->maximizedByUs) {
        SDL_RestoreWindow(window->sdl);
        return;
    }
    window->maximizedByUs = false;
    SDL_SetWindowSize(window->sdl, window->restoreBounds.w, window->restoreBounds.h);
    SDL_SetWindowPosition(window->sdl, window->restoreBounds.x, window->restoreBounds.y);
}

}  // namespace orvex
