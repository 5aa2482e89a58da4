/// @file
/// The OpenGL drawing surface of a window: its device context, pixel format,
/// rendering context and buffer swap, in the terms of Windows' GDI and WGL.
/// TOrvex does all of it; a form of its own rarely needs these.
#pragma once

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
/// descriptor.
struct TPixelFormat {
    /// The flags' bits.
    enum Flags : std::uint32_t { DrawToWindow = 0x04, SupportOpenGL = 0x20, DoubleBuffer = 0x01 };
    /// RGBA or colour-index pixels.
    enum class Type { Rgba, ColorIndex };
    /// The plane drawn into.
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

/// The window's device context, held for the window's whole life; null when
/// the window does not exist.
HDC GetDC(HWND window);
/// Gives the device context back.
void ReleaseDC(HWND window, HDC dc);

/// A format index for the request, 0 when none fits.
int ChoosePixelFormat(HDC dc, const TPixelFormat& request);
/// True when the window now draws with the chosen format.
bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request);

/// A new context for the window (not made current), or null.
HGLRC CreateContext(HDC dc);
/// Makes the context current on this thread; (nullptr, nullptr) leaves the
/// thread without a context. False on failure.
bool MakeCurrent(HDC dc, HGLRC context);
/// Deletes the context; false when there is none.
bool DeleteContext(HGLRC context);
/// True when the context is the one this thread draws with; asks the window
/// system only, no GL call.
bool IsCurrent(HGLRC context);
/// Presents the back buffer: at once, or at the vertical blank when the
/// window's swap interval asks for it.
bool SwapBuffers(HDC dc);
/// How many vertical blanks each swap of the window waits for (0: none,
/// the default, 1: vsync), as wglSwapIntervalEXT and SDL_GL_SetSwapInterval
/// set it. Goes to the context current on the window now, and to every
/// context made current on it later.
/// @return false when no context of the window is current or the driver
///         has no swap control; the window keeps the interval for its
///         next contexts all the same.
bool SetSwapInterval(HDC dc, int interval);
/// The swap interval of the context current on the window, as the driver
/// reports it back (wglGetSwapIntervalEXT, SDL_GL_GetSwapInterval).
/// @return The interval; -1 when no context of the window is current or
///         the driver cannot tell.
int GetSwapInterval(HDC dc);

/// Test hooks: each set switch makes its step fail.
struct GlSurfaceFaults {
    bool choosePixelFormat = false;  ///< ChoosePixelFormat finds none.
    bool setPixelFormat = false;     ///< SetPixelFormat fails.
    bool createContext = false;      ///< CreateContext gives null.
    bool makeCurrent = false;        ///< MakeCurrent fails.
};
/// The switches of the test hooks, all off unless a test sets them.
GlSurfaceFaults& GlFaults();

}  // namespace orvex
#pragma GCC visibility pop
