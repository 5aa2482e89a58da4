/// @file
/// The OpenGL drawing surface of a window: its device context, pixel format,
/// rendering context and buffer swap, in the terms of Windows' GDI and WGL.
/// TOrvex does all of it; a form of its own rarely needs these.
///
/// Threads: the GUI thread, which owns the windows. A context is current on
/// one thread at a time: the one that made it current.
#pragma once

#include "GlRequest.h"

#include <cstdint>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;
struct HDC__;
/// A window's device context.
using HDC = HDC__*;
struct HGLRC__;
/// An OpenGL rendering context.
using HGLRC = HGLRC__*;

/// A pixel format request, in the terms of a Windows pixel format
/// descriptor; TOrvex::SetupPixelFormat asks for double-buffered RGBA with
/// 32 colour bits and a 16-bit depth buffer.
/// @since 1.0
struct TPixelFormat {
    /// The flags' bits.
    /// @since 1.0
    enum Flags : std::uint32_t { DrawToWindow = 0x04, SupportOpenGL = 0x20, DoubleBuffer = 0x01 };
    /// RGBA or colour-index pixels.
    /// @since 1.0
    enum class Type { Rgba, ColorIndex };
    /// The plane drawn into.
    /// @since 1.0
    enum class Layer { Main, Overlay, Underlay };

    std::uint32_t flags = 0;      ///< Flags bits.
    Type pixelType = Type::Rgba;  ///< RGBA or colour-index pixels.
    int colorBits = 0;            ///< Colour bits per pixel, alpha excluded.
    int alphaBits = 0;            ///< Alpha bits per pixel.
    int accumBits = 0;            ///< Accumulation buffer bits.
    int depthBits = 0;            ///< Depth buffer bits.
    int stencilBits = 0;          ///< Stencil buffer bits.
    int auxBuffers = 0;           ///< Auxiliary buffers.
    Layer layer = Layer::Main;    ///< The plane drawn into.
};

/// The window's device context, the handle the other calls here take.
/// @param window A form's window (TForm::Handle).
/// @return The device context, held for the window's whole life and owned
///         by it; null when the window does not exist.
/// @since 1.0
HDC GetDC(HWND window);
/// Gives the device context back; the TOrvex destructor calls it.
/// @param window The window the context came from.
/// @param dc The context GetDC gave.
/// @since 1.0
void ReleaseDC(HWND window, HDC dc);

/// Finds a pixel format for the request: a double-buffered RGBA window
/// format for OpenGL.
/// @param dc The window's device context.
/// @param request What the frame needs.
/// @return A format index for SetPixelFormat, 0 when none fits (no device
///         context, colour-index pixels, an overlay, auxiliary buffers).
/// @since 1.0
int ChoosePixelFormat(HDC dc, const TPixelFormat& request);
/// Sets the window's pixel format; a window takes one format in its life.
/// @param dc The window's device context.
/// @param index The index ChoosePixelFormat gave.
/// @param request The request it was chosen for.
/// @return True when the window now draws with the format; false for a
///         wrong index, a format set already, or a window system that
///         refuses OpenGL.
/// @since 1.0
bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request);

/// Finds a pixel format for a request of WGL's ARB attributes
/// (wglChoosePixelFormatARB). A wish that no format meets falls back to
/// the nearest weaker one. The format has no samples: the frame gets
/// them from a framebuffer object (TGlForm).
/// @param dc The window's device context.
/// @param request What the frame needs.
/// @return A format index for SetPixelFormat, 0 when none fits.
/// @since 1.0
int ChoosePixelFormat(HDC dc, const TGlRequest& request);
/// Sets the window's pixel format chosen for a request.
/// @param dc The window's device context.
/// @param index The index ChoosePixelFormat gave for the request.
/// @param request The request it was chosen for.
/// @return As SetPixelFormat above.
/// @since 1.0
bool SetPixelFormat(HDC dc, int index, const TGlRequest& request);
/// Creates a context of the version, profile and flags asked for
/// (wglCreateContextAttribsARB); a wish the driver refuses gets the
/// nearest context it gives (without the debug flag, then of the
/// driver's own version). It does not become current.
/// @param dc The window's device context, its pixel format set for the
///        request.
/// @param request What the context needs.
/// @return The new context, null when none could be made.
/// @since 1.0
HGLRC CreateContext(HDC dc, const TGlRequest& request);
/// What the current context and the framebuffer it draws into now got,
/// read back from GL.
/// @return All zero without a current context.
/// @since 1.3
TGlContextInfo CurrentGlContextInfo();

/// Creates an OpenGL rendering context for the window. It does not become
/// current: the context this thread draws with stays as it was.
/// @param dc The window's device context, its pixel format set.
/// @return The new context, which the caller deletes with DeleteContext;
///         null without a pixel format or when the window system refuses.
/// @since 1.0
HGLRC CreateContext(HDC dc);
/// Makes the context the one this thread's GL calls go to.
/// @param dc The window to draw into; null with a null context.
/// @param context The context, or null to leave the thread without one.
/// @return False on failure, which leaves the thread without a context.
/// @since 1.0
bool MakeCurrent(HDC dc, HGLRC context);
/// Deletes a context made by CreateContext.
/// @param context The context; the handle is not valid afterwards.
/// @return False when there is none.
/// @since 1.0
bool DeleteContext(HGLRC context);
/// Asks the window system only, with no GL call.
/// @param context A context, or null.
/// @return True when the context is the one this thread draws with.
/// @since 1.1
bool IsCurrent(HGLRC context);
/// Presents the back buffer: at once, or at the vertical blank when the
/// window's swap interval asks for it. TOrvex::RenderFrame calls it at the
/// end of every frame.
/// @param dc The window's device context, whose context is current.
/// @return False when the window's context is not the current one.
/// @since 1.0
bool SwapBuffers(HDC dc);
/// How many vertical blanks each swap of the window waits for (0: none,
/// the default, 1: vsync), as wglSwapIntervalEXT and SDL_GL_SetSwapInterval
/// set it. Goes to the context current on the window now, and to every
/// context made current on it later.
/// @param dc The window's device context.
/// @param interval The vertical blanks to wait for: 0 or 1.
/// @return false when no context of the window is current or the driver
///         has no swap control; the window keeps the interval for its
///         next contexts all the same.
/// @since 1.2
bool SetSwapInterval(HDC dc, int interval);
/// The swap interval of the context current on the window, as the driver
/// reports it back (wglGetSwapIntervalEXT, SDL_GL_GetSwapInterval).
/// @param dc The window's device context.
/// @return The interval; -1 when no context of the window is current or
///         the driver cannot tell.
/// @since 1.2
int GetSwapInterval(HDC dc);

}  // namespace orvex
#pragma GCC visibility pop
