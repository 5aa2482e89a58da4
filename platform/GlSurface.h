// The OpenGL drawing surface of a window: its device context, pixel format,
// rendering context and buffer swap.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;
struct HDC__;
using HDC = HDC__*;
struct HGLRC__;
using HGLRC = HGLRC__*;

// A pixel format request, in the terms of a Windows pixel format
// descriptor.
struct TPixelFormat {
    enum Flags : std::uint32_t { DrawToWindow = 0x04, SupportOpenGL = 0x20, DoubleBuffer = 0x01 };
    enum class Type { Rgba, ColorIndex };
    enum class Layer { Main, Overlay, Underlay };

    std::uint32_t flags = 0;
    Type pixelType = Type::Rgba;
    int colorBits = 0;
    int alphaBits = 0;
    int accumBits = 0;
    int depthBits = 0;
    int stencilBits = 0;
    int auxBuffers = 0;
    Layer layer = Layer::Main;
};

// The window's device context, held for the window's whole life; null when
// the window does not exist.
HDC GetDC(HWND window);
void ReleaseDC(HWND window, HDC dc);

// A format index for the request, 0 when none fits.
int ChoosePixelFormat(HDC dc, const TPixelFormat& request);
// True when the window now draws with the chosen format.
bool SetPixelFormat(HDC dc, int index, const TPixelFormat& request);

// A new context for the window (not made current), or null.
HGLRC CreateContext(HDC dc);
// Makes the context current on this thread; (nullptr, nullptr) leaves the
// thread without a context. False on failure.
bool MakeCurrent(HDC dc, HGLRC context);
bool DeleteContext(HGLRC context);
// Presents the back buffer at once, not waiting for the vertical blank.
bool SwapBuffers(HDC dc);

// Test hooks: make a step fail, and watch the steps as they run.
struct GlSurfaceFaults {
    bool choosePixelFormat = false;
    bool setPixelFormat = false;
    bool createContext = false;
    bool makeCurrent = false;
};
GlSurfaceFaults& GlFaults();

}  // namespace orvex
#pragma GCC visibility pop
