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
/// Presents the back buffer at once, not waiting for the vertical blank.
bool SwapBuffers(HDC dc);

}  // namespace orvex
#pragma GCC visibility pop
