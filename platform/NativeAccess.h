/// @file
/// What lies beneath the platform layer, for a library that speaks to the
/// window system itself: Dear ImGui's SDL2 back-end, a video player, a
/// game controller library. Nothing else in Orvex needs it, and what is
/// done here with the window system's objects is the program's own
/// business: Orvex still owns them, creates and destroys them.
///
/// On Linux the window system is SDL2 (over X11 or Wayland); on Windows
/// it is Win32 and WGL.
#pragma once

#include "Form.h"
#include "GlSurface.h"

#include <functional>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The window system's window of a form: an SDL_Window* on Linux, an HWND
/// on Windows; null while the form has no window. The window of a TOrvex
/// is made anew when its pixel format is set (X11 chooses the visual when
/// a window is created), so ask for it after TOrvex::Create().
/// @param form The form.
/// @return The window, or null.
/// @since 1.2
void* NativeWindowOf(const TForm& form);

/// The window system's GL context: an SDL_GLContext on Linux, an HGLRC of
/// WGL on Windows; null for null.
/// @param context The context, as TOrvex::RenderingContext holds it.
/// @return The window system's context, or null.
/// @since 1.2
void* NativeContextOf(HGLRC context);

/// A hook on the window system's raw events.
/// @param event An SDL_Event* on Linux, an MSG* on Windows: the event as
///        the window system gave it, before the platform translates it
///        into window messages. The hook may read it, not keep it.
/// @return true when the hook took the event: the platform then drops it,
///         and no form hears of it.
using TNativeEventFilter = std::function<bool(void* event)>;

/// Sets the hook that sees every event the message loop takes, of every
/// window, before the platform translates it; an empty one takes none.
/// Not offered: what the platform does on its own (a request to end the
/// program, SDL_QUIT and WM_QUIT, is never dropped; paints the platform
/// holds back come as it sends them), and on Windows the messages that
/// Windows sends to a window procedure without the queue (WM_SIZE,
/// WM_SETFOCUS, ...). On Linux a run of pointer moves the platform has
/// merged comes as one move. The hook runs on the GUI thread, between
/// messages: it may call into the forms.
/// @param hook The filter; an empty one takes the earlier one away.
/// @since 1.3
void SetNativeEventFilter(TNativeEventFilter hook);

}  // namespace orvex
#pragma GCC visibility pop
