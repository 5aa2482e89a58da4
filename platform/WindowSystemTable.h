// Where one library holds more than one back-end (Linux: sdl/ and
// headless/), the program chooses one at start-up and every function of
// WindowSystem.h goes to the chosen back-end's table, as GLFW's platform
// table does. Each such back-end implements the functions in a namespace of
// its own (orvex::sdl, orvex::headless) and gives its table here; the
// shared code still calls the functions of WindowSystem.h, which
// WindowSystemChoice.cpp forwards. A build of one back-end (Windows) has no
// table: its folder implements WindowSystem.h itself.
#pragma once

#include "WindowSystem.h"

namespace orvex {

// The base of each back-end's own window state: the shared code only
// holds the pointer, and deletes it through the back-end.
struct NativeWindow {
    virtual ~NativeWindow() = default;
};

// The window from code, monitors and the pointer's shape: one group, so
// that the list below grows by one line for it.
#define ORVEX_WINDOW_CONTROL_FUNCTIONS(F)                                                        \
    F(WindowBounds, NativeOuterBounds, (HWND window), (window))                                   \
    F(WindowBounds, NativeClientBounds, (HWND window), (window))                                  \
    F(void, SetNativeOuterBounds, (HWND window, const WindowBounds& outer), (window, outer))      \
    F(void, SetNativeBorderStyle, (HWND window, TFormBorderStyle style), (window, style))         \
    F(void, SetNativeFullScreen, (HWND window, bool on), (window, on))                            \
    F(void, SetNativeMinimumClientSize, (HWND window, int width, int height), (window, width, height)) \
    F(void, SetNativeAlwaysOnTop, (HWND window, bool on), (window, on))                           \
    F(bool, SetNativeIcon, (HWND window, int width, int height, const std::uint32_t* pixels, std::string& reason), \
      (window, width, height, pixels, reason))                                                    \
    F(void, SetNativeCursor, (HWND window, TCursor cursor), (window, cursor))                     \
    F(std::vector<TMonitor>, NativeMonitors, (), ())                                              \
    F(int, NativeMonitorOf, (HWND window), (window))

// Every function of WindowSystem.h that a back-end implements, as
// F(result, name, (parameters), (arguments)).
#define ORVEX_WINDOW_SYSTEM_FUNCTIONS(F)                                                          \
    F(bool, StartWindowSystem, (const std::string& title, std::string& reason), (title, reason))  \
    F(void, BeginWindowSystemStop, (), ())                                                        \
    F(void, StopWindowSystem, (), ())                                                             \
    F(bool, CreateNativeWindow, (HWND window, const WindowBounds& outer, const std::string& caption), \
      (window, outer, caption))                                                                   \
    F(void, DestroyNativeWindow, (HWND window), (window))                                         \
    F(void, ShowNativeWindow, (HWND window), (window))                                            \
    F(void, HideNativeWindow, (HWND window), (window))                                            \
    F(bool, NativeWindowVisible, (HWND window), (window))                                         \
    F(void, SetNativeCaption, (HWND window, const std::string& caption), (window, caption))       \
    F(PixelSize, NativeClientSize, (HWND window), (window))                                       \
    F(void, CurrentNativeClientSize, (HWND window, int& width, int& height), (window, width, height)) \
    F(void, SetNativeClientSize, (HWND window, int width, int height), (window, width, height))   \
    F(void, SetNativeMaximumClientSize, (HWND window, int width, int height), (window, width, height)) \
    F(void, MaximizeNativeWindow, (HWND window), (window))                                        \
    F(void, RestoreNativeWindow, (HWND window), (window))                                         \
    F(void, MinimizeNativeWindow, (HWND window), (window))                                        \
    F(void, SetNativeCursorCaptured, (HWND window), (window))                                     \
    F(bool, NativeClipboardText, (std::string& text), (text))                                     \
    F(bool, SetNativeClipboardText, (const std::string& text), (text))                            \
    F(bool, WaitAndDeliverMessage, (const Deadline& until), (until))                              \
    F(void, GatherNativeMessages, (), ())                                                         \
    F(bool, DeliverQueuedMessage, (), ())                                                         \
    F(bool, InputWaiting, (), ())                                                                 \
    F(void, InvalidateNativeWindow, (HWND window), (window))                                      \
    F(bool, PostNativeMessage, (HWND window, unsigned msg, WPARAM wParam, LPARAM lParam),         \
      (window, msg, wParam, lParam))                                                              \
    F(void, PostNativeQuit, (), ())                                                               \
    F(TShiftState, HeldShiftState, (), ())                                                        \
    F(std::int16_t, NativeKeyState, (std::uint16_t virtualKey), (virtualKey))                     \
    F(void*, NativeWindowHandle, (HWND window), (window))                                         \
    F(void*, NativeContextHandle, (HGLRC context), (context))                                     \
    F(void, BeginModalBox, (), ())                                                                \
    F(void, EndModalBox, (), ())                                                                  \
    F(bool, EndRequested, (), ())                                                                 \
    F(bool, BoxClosedByEndRequest, (), ())                                                        \
    F(bool, ShowNativeBox, (const DialogRecord& record), (record))                                \
    F(int, ChooseNativePixelFormat, (HWND window, const TGlRequest& request), (window, request)) \
    F(bool, SetNativePixelFormat, (HWND window, int index, const TGlRequest& request),           \
      (window, index, request))                                                                   \
    F(HGLRC, CreateNativeContext, (HWND window, const TGlRequest& request), (window, request))    \
    F(void*, NativeGlProcAddress, (const char* name), (name))                                     \
    F(bool, MakeNativeContextCurrent, (HWND window, HGLRC context), (window, context))            \
    F(bool, ReleaseNativeContext, (), ())                                                         \
    F(void, DeleteNativeContext, (HGLRC context), (context))                                      \
    F(bool, NativeContextIsCurrent, (HGLRC context), (context))                                   \
    F(bool, DrawsToNativeWindow, (HWND window), (window))                                         \
    F(void, SwapNativeBuffers, (HWND window), (window))                                           \
    F(bool, SetNativeSwapInterval, (int interval), (interval))                                    \
    F(int, NativeSwapInterval, (), ())                                                            \
    F(PixelSize, PrimaryScreenSize, (), ())                                                       \
    ORVEX_WINDOW_CONTROL_FUNCTIONS(F)

#define ORVEX_WINDOW_SYSTEM_POINTER(result, name, parameters, arguments) result(*name) parameters;
struct WindowSystemTable {
    ORVEX_WINDOW_SYSTEM_FUNCTIONS(ORVEX_WINDOW_SYSTEM_POINTER)
};
#undef ORVEX_WINDOW_SYSTEM_POINTER

// Declares the back-end's implementation of every function in its own
// namespace, and defines its table from them: the qualified names fail to
// compile for a function the back-end lacks, instead of quietly taking
// the forwarding one of WindowSystem.h.
#define ORVEX_WINDOW_SYSTEM_DECLARATION(result, name, parameters, arguments) result name parameters;
#define ORVEX_WINDOW_SYSTEM_ENTRY(result, name, parameters, arguments) &backEnd::name,
#define ORVEX_WINDOW_SYSTEM_TABLE(space, table)                                     \
    namespace space {                                                               \
    ORVEX_WINDOW_SYSTEM_FUNCTIONS(ORVEX_WINDOW_SYSTEM_DECLARATION)                  \
    }                                                                               \
    const WindowSystemTable& table()                                                \
    {                                                                               \
        namespace backEnd = space;                                                  \
        static const WindowSystemTable functions{                                   \
            ORVEX_WINDOW_SYSTEM_FUNCTIONS(ORVEX_WINDOW_SYSTEM_ENTRY)};               \
        return functions;                                                           \
    }

// The tables of the back-ends of this build.
const WindowSystemTable& SdlWindowSystem();
const WindowSystemTable& HeadlessWindowSystem();

}  // namespace orvex
