/*
 * Makes, shows, sizes and destroys the SDL windows behind the forms' HWNDs. Each HWND owns a
 * native record that points to its SDL window, and a map leads back from SDL's window ID to the
 * HWND; Register sets both links and Unregister cuts them. CreateNativeWindow must come first,
 * since most functions here use the record unchecked. RecreateWithOpenGl swaps the SDL window
 * under the same record. Where no window manager runs, maximizing and restoring are done here by
 * hand, with the old bounds kept in the record.
 */
#include "NativeWindow.h"

#include "CapturedCursor.h"
#include "DroppedFiles.h"
#include "EndDeadline.h"
#include "FrameExtents.h"
#include "InputIntake.h"
#include "Monitors.h"
#include "X11Window.h"

#include <X11/Xatom.h>

#include <unordered_map>

namespace orvex::sdl {

namespace {

// Holds a window from Register to Unregister. The HWNDs are not owned by the map.
std::unordered_map<Uint32, HWND>& Windows()
{
    // Never destroyed: the global application may free its forms during
    // static destruction.
    static auto* windows = new std::unordered_map<Uint32, HWND>;
    return *windows;
}

}  // namespace

// Looks for the property that a window manager following the EWMH standard sets on the root
// window. Without an X11 display the answer is yes, which leaves maximizing and restoring to SDL.
bool WindowManagerRunning(SDL_Window* sdl)
{
    Display* display = X11Of(sdl).display;
    if (!display)
        return true;
    // True asks only for an atom that exists already: None means that nothing on this server has
    // named the property yet.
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
    // The call succeeds for a missing property too, but then with type None and count 0.
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
}

namespace {

// Until the window manager tells the frame, the outer size is the client
// size: SDL places windows by their client area.
SDL_Window* NewSdlWindow(const SDL_Rect& client, const char* title, bool opengl)
{
    // Hidden at first, so that the window can be registered and set up before it is seen. With
    // high DPI allowed it may have more pixels than its size in SDL's units, which is why
    // NativeClientSize asks for pixels.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opengl)
        flags |= SDL_WINDOW_OPENGL;
    return SDL_CreateWindow(title, client.x, client.y, client.w, client.h, flags);
}

// The native record must exist already.
void Register(HWND window, SDL_Window* sdl)
{
    Native(window)->sdl = sdl;
    Windows()[SDL_GetWindowID(sdl)] = window;
    // From the first window on, before any input can flood it.
    WatchInputIntake(X11Of(sdl).display);
    WatchDropPositions(X11Of(sdl).display);
}

void Unregister(HWND window)
{
    SDL_Window* sdl = Native(window)->sdl;
    // The ID is read from the SDL window, so the entry has to go before the window does.
    Windows().erase(SDL_GetWindowID(sdl));
    DisplayRead freeing("SDL_DestroyWindow");
    SDL_DestroyWindow(sdl);
    // With the pointer null, SdlWindowOf answers null and DestroyNativeWindow does not unregister
    // a second time.
    Native(window)->sdl = nullptr;
}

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
    // Asks for the window manager first: without one, no frame would ever be told and the wait
    // would be in vain.
    if (!WindowManagerRunning(sdl) || !WaitForFrameExtents(sdl))
        return false;
    // Borders that are all 0 count as no frame, and the window keeps its size.
    return SDL_GetWindowBordersSize(sdl, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
           frame.top + frame.left + frame.bottom + frame.right > 0;
}

// Makes the window's outer size, frame included, the one asked for, once
// the window manager has told the frame's size.
void FitOuterSize(const NativeWindow& native)
{
    Frame frame;
    if (!WaitForFrame(native.sdl, frame))
        return;
    const WindowBounds& outer = native.outer;
    // An outer size of 800 by 600 at 100, 50 with borders of 4 left, right and below and 30 on top
    // gives a client area of 792 by 566 at 104, 80.
    SDL_SetWindowSize(native.sdl, outer.width - frame.left - frame.right, outer.height - frame.top - frame.bottom);
    SDL_SetWindowPosition(native.sdl, outer.left + frame.left, outer.top + frame.top);
}

}  // namespace

// Null for an ID not registered, such as that of a window already destroyed.
HWND FindWindow(Uint32 windowId)
{
    const auto found = Windows().find(windowId);
    return found == Windows().end() ? nullptr : found->second;
}

// Compares the X11 window behind each entry. 0 means none, as SDL gives no window that ID.
Uint32 WindowIdOfX11(unsigned long x11Window)
{
    for (const auto& [id, window] : Windows())
        if (X11Of(SdlWindowOf(window)).window == x11Window)
            return id;
    return 0;
}

// Whichever the map holds first; callers use it to reach the X connection that SDL's windows
// share.
HWND AnyWindow() { return Windows().empty() ? nullptr : Windows().begin()->second; }

// Null also while RecreateWithOpenGl is between its old window and its new one.
SDL_Window* SdlWindowOf(HWND window) { return window && window->native ? Native(window)->sdl : nullptr; }

void* NativeWindowHandle(HWND window) { return SdlWindowOf(window); }

bool CreateNativeWindow(HWND window, const WindowBounds& outer, const std::string& caption)
{
    SDL_Window* sdl = NewSdlWindow({outer.left, outer.top, outer.width, outer.height}, caption.c_str(), false);
    if (!sdl)
        return false;
    // Made only once the SDL window exists, so a failure above leaves nothing to undo.
    // DestroyNativeWindow deletes it.
    window->native = new NativeWindow;
    Native(window)->outer = outer;
    Register(window, sdl);
    // Comes after Register, through which the X11 scale finds SDL's connection.
    Native(window)->scale = ContentScaleOfWindow(sdl);
    return true;
}

// True only when the new window has OpenGL. After false the form may have a plain window instead,
// or no native record at all if that failed too.
bool RecreateWithOpenGl(HWND window)
{
    SDL_Window* old = Native(window)->sdl;
    SDL_Rect client{0, 0, 0, 0};
    SDL_GetWindowPosition(old, &client.x, &client.y);
    SDL_GetWindowSize(old, &client.w, &client.h);
    // A copy, because SDL's own text goes with the old window.
    const std::string title = SDL_GetWindowTitle(old);
    const bool visible = (SDL_GetWindowFlags(old) & SDL_WINDOW_SHOWN) != 0;

    Unregister(window);
    SDL_Window* sdl = NewSdlWindow(client, title.c_str(), true);
    const bool created = sdl != nullptr;
    if (!created)
        sdl = NewSdlWindow(client, title.c_str(), false);
    if (!sdl) {
        // Unregister has already set the SDL pointer to null, so this frees just the record.
        DestroyNativeWindow(window);
        return false;
    }
    Register(window, sdl);
    // The new SDL window has only the flags of NewSdlWindow, so the form's controls are applied
    // again, before it is shown.
    ApplyWindowControls(window);
    // Shown directly, not through ShowNativeWindow: the size taken over is the client area's and
    // needs no fitting to a frame.
    if (visible)
        SDL_ShowWindow(sdl);
    return created;
}

void DestroyNativeWindow(HWND window)
{
    if (!window->native)
        return;
    // Done while the record and the SDL window still exist.
    LetGoOfCursor(window);
    if (Native(window)->sdl)
        Unregister(window);
    delete window->native;
    window->native = nullptr;
}

void ShowNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    SDL_ShowWindow(native.sdl);
    // Only the first time, and after showing, since the frame is told for a mapped window. Later
    // shows keep whatever size the window has by then.
    if (!native.shown)
        FitOuterSize(native);
    native.shown = true;
}

void HideNativeWindow(HWND window) { SDL_HideWindow(Native(window)->sdl); }

bool NativeWindowVisible(HWND window) { return (SDL_GetWindowFlags(Native(window)->sdl) & SDL_WINDOW_SHOWN) != 0; }

void SetNativeCaption(HWND window, const std::string& caption)
{
    SDL_SetWindowTitle(Native(window)->sdl, caption.c_str());
}

PixelSize NativeClientSize(HWND window)
{
    PixelSize size;
    SDL_GetWindowSizeInPixels(Native(window)->sdl, &size.width, &size.height);
    return size;
}

void MaximizeNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    // A second call would save the maximized bounds over those to restore.
    if (native.maximizedByUs)
        return;
    if (WindowManagerRunning(native.sdl)) {
        // maximizedByUs stays false here, which sends RestoreNativeWindow to SDL as well.
        SDL_MaximizeWindow(native.sdl);
        return;
    }
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(native.sdl), &usable) != 0)
        return;
    // Saved before the window is moved; these are client bounds, as RestoreNativeWindow sets them.
    SDL_GetWindowPosition(native.sdl, &native.restoreBounds.x, &native.restoreBounds.y);
    SDL_GetWindowSize(native.sdl, &native.restoreBounds.w, &native.restoreBounds.h);
    native.maximizedByUs = true;
    SDL_SetWindowPosition(native.sdl, usable.x, usable.y);
    SDL_SetWindowSize(native.sdl, usable.w, usable.h);
}

void RestoreNativeWindow(HWND window)
{
    NativeWindow& native = *Native(window);
    if (!native.maximizedByUs) {
        SDL_RestoreWindow(native.sdl);
        return;
    }
    native.maximizedByUs = false;
    SDL_SetWindowSize(native.sdl, native.restoreBounds.w, native.restoreBounds.h);
    SDL_SetWindowPosition(native.sdl, native.restoreBounds.x, native.restoreBounds.y);
}

void MinimizeNativeWindow(HWND window) { SDL_MinimizeWindow(Native(window)->sdl); }

}  // namespace orvex::sdl
