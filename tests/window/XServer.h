// The X server's own view of a form's window, asked over a connection of
// the test's own after everything SDL sent has arrived: geometry, the
// window manager's properties (EWMH, Motif, ICCCM), the icon, the stacking
// and the pointer's shape.
#pragma once

// gtest before Xlib, whose macros (None, Bool) would break it.
#include "GlTestSupport.h"

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct XRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const XRect& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};
std::ostream& operator<<(std::ostream& out, const XRect& r);

struct XCursorPicture {
    int width = 0;
    int height = 0;
    int xhot = 0;
    int yhot = 0;
    std::vector<unsigned long> pixels;
    bool operator==(const XCursorPicture& o) const
    {
        return width == o.width && height == o.height && xhot == o.xhot && yhot == o.yhot && pixels == o.pixels;
    }
    bool Blank() const;
};

class XServer {
public:
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    Display* display() const { return display_; }
    bool WindowManagerRuns() const;
    // The form's X window, SDL's requests flushed first.
    Window WindowOf(orvex::TForm& form) const;

    // The client area in root coordinates.
    XRect Client(Window window) const;
    // The client area with the frame the window manager told around it.
    XRect Outer(Window window) const;
    std::vector<std::string> NetWmState(Window window) const;
    bool HasState(Window window, const char* state) const;
    // The window's own property of 32-bit items; empty when missing.
    std::vector<long> Longs(Window window, const char* property) const;
    // The window's Motif decorations flag: -1 without the property.
    long MotifDecorations(Window window) const;
    // The minimum and maximum sizes of WM_NORMAL_HINTS, 0 when unset.
    XRect MinMaxHints(Window window) const;
    // The first window is stacked above the second: the children of the
    // root window that hold them (their frames under a window manager).
    bool StackedAbove(Window upper, Window lower) const;

    // The root window's RESOURCE_MANAGER, set and given back.
    std::string Resources() const;
    void SetResources(const std::string& resources) const;

    // Moves the pointer to the window's point.
    void MovePointer(Window window, int x, int y) const;
    XCursorPicture CursorShown() const;
    // The picture of a glyph of the X cursor font, shown by a window of
    // the test's own under the pointer.
    XCursorPicture FontCursorPicture(unsigned shape) const;

private:
    Display* display_ = nullptr;
};

// Processes the program's events until the condition holds, or gives up
// after a long while (a window manager on a busy machine is slow); the
// condition's last answer.
bool WaitFor(const std::function<bool()>& condition);
