/*
 * Asks the X server about windows over a connection separate from SDL's, so the answers are what
 * the server holds and not what the program believes. Raw property queries go through Read into a
 * Property that frees its own data. WindowOf brings the two connections into step and belongs
 * between a change to a form and a single read. WaitFor covers what takes longer, such as a window
 * manager's reply, by repeating a condition while the program's events are handled.
 */
#include "XServer.h"

#include "GlTestSupport.h"
#include "sdl/NativeWindow.h"
#include "sdl/X11Window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/extensions/Xfixes.h>

#include <chrono>
#include <ostream>
#include <thread>

namespace {

// Owns the memory XGetWindowProperty hands out. It is filled by reference and must not be copied,
// as both copies would free the same data.
struct Property {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    ~Property()
    {
        if (data)
            XFree(data);
    }
};

void Read(Display* display, Window window, Atom property, Atom type, Property& out)
{
    // The length counts 32-bit units, so up to 16 MiB come in one read and the remainder is not
    // used. A missing property leaves format 0 and count 0, which the callers test for.
    unsigned long remaining = 0;
    XGetWindowProperty(display, window, property, 0, 1 << 22, False, type, &out.type, &out.format, &out.count,
                       &remaining, &out.data);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const XRect& r)
{
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

bool XCursorPicture::Blank() const
{
    // The top byte of each ARGB pixel is its alpha. A picture without pixels is blank too.
    for (unsigned long pixel : pixels)
        if ((pixel >> 24) != 0)
            return false;
    return true;
}

XServer::XServer() : display_(XOpenDisplay(nullptr)) {}

XServer::~XServer()
{
    if (display_)
        XCloseDisplay(display_);
}

bool XServer::WindowManagerRuns() const
{
    Property check;
    Read(display_, DefaultRootWindow(display_), XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW,
         check);
    return check.type == XA_WINDOW && check.count == 1;
}

Window XServer::WindowOf(orvex::TForm& form) const
{
    const orvex::sdl::X11Window x11 = orvex::sdl::X11Of(orvex::sdl::SdlWindowOf(form.Handle()));
    // The order matters: the server must have handled SDL's requests before this connection asks
    // about their effect.
    if (x11.display)
        XSync(x11.display, False);
    XSync(display_, False);
    return x11.window;
}

XRect XServer::Client(Window window) const
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the manager's frame, so
    // the window's own corner is translated to root coordinates instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

XRect XServer::Outer(Window window) const
{
    XRect rect = Client(window);
    const std::vector<long> frame = Longs(window, "_NET_FRAME_EXTENTS");
    // The extents are left, right, top, bottom. With {5, 5, 30, 5} a client area at 105,110 of
    // 290x165 becomes 100,80 300x200; without the property the client area is returned as it is.
    if (frame.size() == 4) {
        rect.x -= static_cast<int>(frame[0]);
        rect.y -= static_cast<int>(frame[2]);
        rect.width += static_cast<int>(frame[0] + frame[1]);
        rect.height += static_cast<int>(frame[2] + frame[3]);
    }
    return rect;
}

std::vector<std::string> XServer::NetWmState(Window window) const
{
    Property state;
    Read(display_, window, XInternAtom(display_, "_NET_WM_STATE", False), XA_ATOM, state);
    std::vector<std::string> names;
    const auto* atoms = reinterpret_cast<const Atom*>(state.data);
    // A missing property has format 0, so the loop ends before the null atoms pointer is touched.
    for (unsigned long i = 0; state.format == 32 && i < state.count; ++i) {
        char* name = XGetAtomName(display_, atoms[i]);
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

bool XServer::HasState(Window window, const char* state) const
{
    for (const std::string& name : NetWmState(window))
        if (name == state)
            return true;
    return false;
}

std::vector<long> XServer::Longs(Window window, const char* property) const
{
    Property read;
    Read(display_, window, XInternAtom(display_, property, False), AnyPropertyType, read);
    if (read.format != 32 || !read.data)
        return {};
    // Xlib stores items of format 32 as longs, even where a long has 64 bits.
    const auto* items = reinterpret_cast<const long*>(read.data);
    return std::vector<long>(items, items + read.count);
}

long XServer::MotifDecorations(Window window) const
{
    const std::vector<long> hints = Longs(window, "_MOTIF_WM_HINTS");
    constexpr long kDecorationsFlag = 2;
    // The first item holds flags, and bit 2 says that the third, the decorations, is valid. The -1
    // keeps "not stated" apart from 0, which asks for no frame.
    if (hints.size() < 3 || !(hints[0] & kDecorationsFlag))
        return -1;
    return hints[2];
}

XRect XServer::MinMaxHints(Window window) const
{
    XSizeHints hints{};
    long supplied = 0;
    XRect sizes;
    if (!XGetWMNormalHints(display_, window, &hints, &supplied))
        return sizes;
    if (hints.flags & PMinSize) {
        sizes.x = hints.min_width;
        sizes.y = hints.min_height;
    }
    if (hints.flags & PMaxSize) {
        sizes.width = hints.max_width;
        sizes.height = hints.max_height;
    }
    return sizes;
}

namespace {

// The child of the root window that holds the window.
Window TopLevelOf(Display* display, Window window)
{
    Window root = DefaultRootWindow(display);
    for (Window w = window; w;) {
        Window up = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &up, &children, &count))
            return 0;
        if (children)
            XFree(children);
        // Climbs until the parent is the root: under a manager that gives the frame, otherwise the
        // window itself. The root has no parent, so starting from it ends the loop with 0.
        if (up == root)
            return w;
        w = up;
    }
    return 0;
}

}  // namespace

bool XServer::StackedAbove(Window upper, Window lower) const
{
    // Only siblings have a stacking order, so the two windows are compared through their ancestors
    // directly below the root.
    const Window upperTop = TopLevelOf(display_, upper);
    const Window lowerTop = TopLevelOf(display_, lower);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
    // Bottom to top.
    int upperAt = -1;
    int lowerAt = -1;
    for (unsigned i = 0; i < count; ++i) {
        if (children[i] == upperTop)
            upperAt = static_cast<int>(i);
        if (children[i] == lowerTop)
            lowerAt = static_cast<int>(i);
    }
    if (children)
        XFree(children);
    // A window that was not found stays at -1 and makes the answer false, as does a shared
    // ancestor.
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

std::string XServer::Resources() const
{
    Property read;
    Read(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, read);
    return read.data ? std::string(reinterpret_cast<const char*>(read.data), read.count) : std::string();
}

void XServer::SetResources(const std::string& resources) const
{
    // Empty text removes the property, matching Resources, which returns an empty string when
    // there is none.
    if (resources.empty())
        XDeleteProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER);
    else
        XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(display_, False);
}

void XServer::MovePointer(Window window, int x, int y) const
{
    XWarpPointer(display_, None, window, 0, 0, 0, 0, x, y);
    XSync(display_, False);
}

XCursorPicture XServer::CursorShown() const
{
    XCursorPicture picture;
    XFixesCursorImage* image = XFixesGetCursorImage(display_);
    if (!image)
        return picture;
    picture.width = image->width;
    picture.height = image->height;
    picture.xhot = image->xhot;
    picture.yhot = image->yhot;
    // The pixels come as one unsigned long each and are copied before XFree releases the image.
    picture.pixels.assign(image->pixels, image->pixels + static_cast<std::size_t>(image->width) * image->height);
    XFree(image);
    return picture;
}

XCursorPicture XServer::FontCursorPicture(unsigned shape) const
{
    XSetWindowAttributes attributes{};
    // Keeps a window manager from framing or moving the window, so it stays where the pointer is
    // sent.
    attributes.override_redirect = True;
    const Window window = XCreateWindow(display_, DefaultRootWindow(display_), 600, 600, 40, 40, 0, CopyFromParent,
                                        InputOnly, CopyFromParent, CWOverrideRedirect, &attributes);
    const Cursor cursor = XCreateFontCursor(display_, shape);
    XDefineCursor(display_, window, cursor);
    XMapRaised(display_, window);
    // The middle of the 40 by 40 window. The pointer is not put back afterwards, so a caller has
    // to move it to its own window before comparing shapes.
    MovePointer(window, 20, 20);
    XCursorPicture picture;
    WaitFor([&] {
        picture = CursorShown();
        return picture.width > 0;
    });
    XDestroyWindow(display_, window);
    XFreeCursor(display_, cursor);
    XSync(display_, False);
    return picture;
}

bool WaitFor(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!condition()) {
        // Past the 15 seconds the condition is asked once more, so a change during the last sleep
        // still counts.
        if (std::chrono::steady_clock::now() > deadline)
            return condition();
        // Without this the form would not see the events that many conditions wait for.
        PumpEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}
