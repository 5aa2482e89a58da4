// The one way from the shared platform code (Application, Form, Dialogs,
// GlSurface, Screen) to a window system. Each back-end folder (sdl/ for
// X11 and Wayland through SDL2, headless/ for drawing offscreen through
// EGL, win32/ for Windows) implements every function declared here and
// includes its window system's headers itself; nothing else in platform/
// does. A Linux build holds sdl/ and headless/ and chooses between them at
// start-up (SelectWindowSystem, WindowSystemTable.h); a Windows build holds
// win32/ alone. What has no meaning for every window
// system (X errors, a lost display connection, box helper processes, the
// wait for a window manager's frame) stays behind these functions.
//
// Units: every position and size crossing this interface is in drawable
// pixels, the pixels of the GL surface; a window system that counts in
// other units (SDL's window units on a scaled screen) converts.
//
// Threads: everything runs on the GUI thread, the one that started the
// window system.
#pragma once

#include "Application.h"
#include "Dialogs.h"
#include "Form.h"
#include "GlSurface.h"
#include "Messages.h"
#include "Timer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// A back-end's own state of one window, defined in its folder.
struct NativeWindow;

struct HDC__ {
    HWND window = nullptr;
};

struct PixelSize {
    int width = 0;
    int height = 0;
};

// What the form asked of its window beyond its size (TForm's window from
// code), kept with the handle: a back-end that makes its native window
// anew gives the new one the same. The shared code sets it before it
// calls the back-end.
struct WindowControls {
    TFormBorderStyle borderStyle = TFormBorderStyle::bsSizeable;
    bool fullScreen = false;
    bool alwaysOnTop = false;
    // 0 on a side: no limit.
    PixelSize minClient;
    TCursor cursor = crDefault;
};

// The handle a form hands out. It stays the same for the form's whole life,
// while the back-end may make its native window anew (X11 chooses a GL
// pixel format when a window is created).
struct HWND__ {
    TForm* form = nullptr;
    // Null until CreateNativeWindow, and again after DestroyNativeWindow.
    NativeWindow* native = nullptr;
    // A window takes one pixel format, once, on every window system.
    bool pixelFormatSet = false;
    // The vertical blanks a swap waits for, given to every context made
    // current on the window.
    int swapInterval = 0;
    // The form's cursor is captured (TCursorMode::cmCaptured): the
    // back-end holds the pointer while the window has the focus.
    bool cursorCaptured = false;
    WindowControls controls;
    HDC__ dc;
};

// A position and a size, in drawable pixels.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// When a wait ends; nullopt: not before a message comes.
using Deadline = std::optional<TTimer::Clock::time_point>;

// ---- Given by the shared code, called by the back-end ----------------------
// (The next timer tick, where a back-end needs it, is the shared timer
// list's: TimerList.h.)

// Sends the message to the window's form (TForm::Perform) and returns its
// result. What a handler throws is shown in a box and goes no further, so
// that a back-end may deliver from inside the window system's own
// callbacks (a window procedure).
LRESULT DeliverMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);
// The window system asks the program to end (SDL's quit event, a signal;
// WM_QUIT, WM_ENDSESSION, a console close): the message loop ends.
void DeliverQuit();
// Delivers a key message as DeliverMessage does, with the modifier keys as
// they stood when the window system sent it: what TForm::KeyShiftState
// tells the handlers meanwhile.
LRESULT DeliverKeyMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam,
                          TShiftState modifiers);

// ---- The window system as a whole -----------------------------------------

// Given by the build: makes the kind of window system every function below
// goes to, before StartWindowSystem. False with the reason when the build
// has none of that kind.
bool SelectWindowSystem(TWindowSystem system, std::string& reason);

// Connects to the window system. False with the reason (shown inside the
// user's message, so in the same language) when no window could be shown
// to anyone. title names the program in what the back-end prints on its
// own when the window system goes away.
bool StartWindowSystem(const std::string& title, std::string& reason);
// The program is about to free its windows and disconnect
// (StopWindowSystem follows). From here on an error the window system
// reports about what is being torn down is not fatal: X11 reports errors
// asynchronously, and one about a window just destroyed may come while
// the connection closes, where Xlib's default handler would exit(). Win32
// has nothing to do here.
void BeginWindowSystemStop();
// Disconnects; every native window is gone by then.
void StopWindowSystem();

// ---- Windows --------------------------------------------------------------

// Creates the native window of the handle, hidden and resizable, with a
// UTF-8 caption. outer is the position and the outer size, the frame
// included; where the frame is known only once the window shows (X11),
// the window takes it at its first ShowNativeWindow. False when the window
// system refuses; handle->native stays null then.
bool CreateNativeWindow(HWND window, const WindowBounds& outer, const std::string& caption);
// Destroys the native window, its pixel format and what hangs on it.
void DestroyNativeWindow(HWND window);

// The functions below take a window whose native window exists.
void ShowNativeWindow(HWND window);
void HideNativeWindow(HWND window);
bool NativeWindowVisible(HWND window);
void SetNativeCaption(HWND window, const std::string& caption);
// The client area, the GL surface's size.
PixelSize NativeClientSize(HWND window);
// The client area as the window system has it at this moment: on X11 the
// server's answer, not the last size SDL heard of, for any client may
// resize any window.
void CurrentNativeClientSize(HWND window, int& width, int& height);
// Asks for the client area's size.
void SetNativeClientSize(HWND window, int width, int height);
// Tells the window manager the largest client area (TForm::LimitClientSize);
// 0 on a side: none.
void SetNativeMaximumClientSize(HWND window, int width, int height);
// Maximise and restore, whether a window manager runs or not; SDL and
// Win32 then send the WM_SYSCOMMAND and WM_SIZE that tell of it.
void MaximizeNativeWindow(HWND window);
void RestoreNativeWindow(HWND window);
void MinimizeNativeWindow(HWND window);

// ---- Captured cursor, clipboard -------------------------------------------

// The window's cursorCaptured has changed: while it is set and the window
// has the focus, the pointer is hidden and held inside the window, and its
// motion comes as CM_RAWMOUSEMOVE; when it is cleared, or the focus goes,
// the pointer is let go. The back-end takes the pointer again when the
// focus comes back to a window whose cursorCaptured is still set.
void SetNativeCursorCaptured(HWND window);
// The clipboard's text, UTF-8; false when it holds none or cannot be read.
bool NativeClipboardText(std::string& text);
// Puts the UTF-8 text on the clipboard; false when the window system
// refuses.
bool SetNativeClipboardText(const std::string& text);

// ---- The window from code (TForm's window controls) -----------------------
// Outer bounds include the frame the window manager draws, where one is
// known; the client bounds are the client area on the screen.

WindowBounds NativeOuterBounds(HWND window);
WindowBounds NativeClientBounds(HWND window);
void SetNativeOuterBounds(HWND window, const WindowBounds& outer);
// The frame; the client area keeps its place and size. Kept for later
// while the window is full screen.
void SetNativeBorderStyle(HWND window, TFormBorderStyle style);
// Borderless over the monitor the window is on, no mode change; off: back
// to the bounds, state and frame it had.
void SetNativeFullScreen(HWND window, bool on);
// 0 on a side: none.
void SetNativeMinimumClientSize(HWND window, int width, int height);
void SetNativeAlwaysOnTop(HWND window, bool on);
// RGBA pixels in memory order, top row first, the size already checked.
bool SetNativeIcon(HWND window, int width, int height, const std::uint32_t* pixels, std::string& reason);
// The shape over the client area. (The pointer's captured mode, when it
// comes, belongs here beside it.)
void SetNativeCursor(HWND window, TCursor cursor);
// Every monitor, the primary first; the index of the one holding most of
// the window.
std::vector<TMonitor> NativeMonitors();
int NativeMonitorOf(HWND window);

// ---- Messages -------------------------------------------------------------

// A request to end the program from outside it (X11: SIGTERM, SIGINT,
// SIGHUP; Win32: Ctrl+C, Ctrl+Break, a console closed, a log-off or
// shut-down) is kept apart from the queue, which may be long or full: the
// two calls below deliver it as DeliverQuit before any other message,
// once for each request, and it ends the wait of WaitAndDeliverMessage at
// once however it came (a handler that runs on another thread, as a
// console handler does, wakes the wait: an event in MsgWaitForMultiple-
// ObjectsEx's set; a signal handler: a self-pipe in the wait's poll).

// Waits for the next message of the window system, no later than until,
// and delivers it (DeliverMessage, DeliverQuit); a run of pointer moves may
// come as one, at the last position. False when nothing came.
bool WaitAndDeliverMessage(const Deadline& until);
// Takes in what the window system has sent so far, for
// DeliverQueuedMessage.
void GatherNativeMessages();
// Delivers the next message of those waiting now; never waits. False when
// none waits.
bool DeliverQueuedMessage();
// Input for any window (a key press, a mouse button, move or wheel step)
// is queued behind the message being delivered. A handler that would draw
// a frame for its input leaves the frame to a paint then, so that a flood
// of input costs a frame a batch, not a frame an event (Win32:
// GetQueueStatus(QS_INPUT) or PeekMessage with PM_NOREMOVE | PM_QS_INPUT).
bool InputWaiting();
// Asks for a WM_PAINT of the window, delivered once no other message
// waits, as an expose's is: one for any number of requests and exposes
// (Win32: InvalidateRect(window, nullptr, FALSE)).
void InvalidateNativeWindow(HWND window);
// Queues a message for the window as the window system's own input would
// come, behind what waits (TForm::QueueMessage). False where input comes
// from the user alone (SDL, Win32).
bool PostNativeMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam);
// The window system's own quit message, for what waits on it besides the
// shared loop, which has already stopped by then.
void PostNativeQuit();
// The modifier keys held now (TForm::KeyShiftState outside a key message).
TShiftState HeldShiftState();
// The key's state as of the key messages delivered so far, in the bits of
// Win32's GetKeyState: 0x8000 held, 0x0001 toggled.
std::int16_t NativeKeyState(std::uint16_t virtualKey);

// ---- What lies beneath (NativeAccess.h) -----------------------------------

// Given by the shared code: offers a raw event of the window system to the
// program's hook before the back-end translates it; true when the hook
// took it, and the back-end then drops it. What the hook throws is shown
// in a box, as a handler's is, and the event goes on.
bool OfferNativeEvent(void* event);
// The hook's own answer (NativeAccess.cpp).
bool NativeEventFilterTakes(void* event);
// The window system's own window and GL context.
void* NativeWindowHandle(HWND window);
void* NativeContextHandle(HGLRC context);

// ---- Message boxes --------------------------------------------------------

// Between the two a box is open, modal for the whole program: what the user
// does in the program's windows meanwhile is dropped, and a request to end
// the program (SIGTERM, SIGINT; Ctrl+C, a console closed) closes the open
// box and is remembered.
void BeginModalBox();
void EndModalBox();
// The program has been asked to end and the loop has not seen it yet: a box
// opened now would not be answered.
bool EndRequested();
// The box just closed was closed by a request to end the program.
bool BoxClosedByEndRequest();
// Shows the box with one OK button, owned by record.owner when set, and
// returns once it is answered. False when no box could be shown.
bool ShowNativeBox(const DialogRecord& record);

// ---- The GL surface -------------------------------------------------------

// A format index for the request on the window, 0 when none fits; the
// shared code has checked that the request is one Orvex supports.
// A wish falls back to the nearest weaker format. The format has no
// samples: the frame gets them from a framebuffer object.
int ChooseNativePixelFormat(HWND window, const TGlRequest& request);
// Gives the window the chosen format, once.
bool SetNativePixelFormat(HWND window, int index, const TGlRequest& request);
// A context of the request's version, profile and flags for the window,
// not made current: the thread's current context stays what it was. A
// wish the driver refuses gets the nearest context it gives. Null on
// failure.
HGLRC CreateNativeContext(HWND window, const TGlRequest& request);
// A GL function of the driver; null when it has none.
void* NativeGlProcAddress(const char* name);
// Makes the context current for the window, swaps not waiting for the
// vertical blank (the shared code then sets the window's swapInterval).
// On failure no context is current.
bool MakeNativeContextCurrent(HWND window, HGLRC context);
// Leaves the thread without a current context.
bool ReleaseNativeContext();
void DeleteNativeContext(HGLRC context);
// Asks the window system only, never GL.
bool NativeContextIsCurrent(HGLRC context);
// The thread's current context draws to this window.
bool DrawsToNativeWindow(HWND window);
void SwapNativeBuffers(HWND window);
// The swap interval of the current context, set and as the driver reports
// it back; false: the driver has no swap control.
bool SetNativeSwapInterval(int interval);
int NativeSwapInterval();

// ---- The screen -----------------------------------------------------------

// The primary screen's size; 0 by 0 while the window system is not started.
PixelSize PrimaryScreenSize();

}  // namespace orvex
