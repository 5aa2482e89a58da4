// Asks the window manager to maximise or restore a window, as its title
// bar's button does, or tells whether the window manager holds it
// maximised (both ways) just now:
//   x_maximize WINDOW_ID on|off     exits 0 once the request is sent
//   x_maximize WINDOW_ID state      prints "on" or "off"
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

Atom Intern(Display* display, const char* name) { return XInternAtom(display, name, False); }

void Request(Display* display, Window window, bool maximise)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(display, "_NET_WM_STATE");
    event.xclient.format = 32;
    event.xclient.data.l[0] = maximise ? 1 : 0;
    event.xclient.data.l[1] = static_cast<long>(Intern(display, "_NET_WM_STATE_MAXIMIZED_VERT"));
    event.xclient.data.l[2] = static_cast<long>(Intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    event.xclient.data.l[3] = 1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
}

// Whether the window's _NET_WM_STATE holds both maximised states.
bool Maximised(Display* display, Window window)
{
    const Atom vertical = Intern(display, "_NET_WM_STATE_MAXIMIZED_VERT");
    const Atom horizontal = Intern(display, "_NET_WM_STATE_MAXIMIZED_HORZ");
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool seenVertical = false;
    bool seenHorizontal = false;
    if (XGetWindowProperty(display, window, Intern(display, "_NET_WM_STATE"), 0, 64, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            seenVertical = seenVertical || atoms[i] == vertical;
            seenHorizontal = seenHorizontal || atoms[i] == horizontal;
        }
    }
    if (data)
        XFree(data);
    return seenVertical && seenHorizontal;
}

bool Known(const char* action)
{
    return std::strcmp(action, "on") == 0 || std::strcmp(action, "off") == 0 || std::strcmp(action, "state") == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || !Known(argv[2])) {
        std::fprintf(stderr, "usage: x_maximize WINDOW_ID on|off|state\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_maximize: no display\n");
        return 1;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    if (std::strcmp(argv[2], "state") == 0)
        std::printf("%s\n", Maximised(display, window) ? "on" : "off");
    else
        Request(display, window, std::strcmp(argv[2], "on") == 0);
    XCloseDisplay(display);
    return 0;
}
