// Lists the shown top-level windows of the X display, one a line:
//   ID X Y WIDTH HEIGHT NAME
// SDL's message boxes carry neither a class nor a Latin-1 name, so xdotool
// does not find them; this finds every window the server shows.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace {

std::string WindowName(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (Atom property : {netWmName, static_cast<Atom>(XA_WM_NAME)}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                                              &format, &count, &remaining, &data);
        std::string name;
        if (status == Success && data && format == 8 && (type == utf8 || type == XA_STRING))
            name.assign(reinterpret_cast<char*>(data), count);
        if (data)
            XFree(data);
        if (!name.empty())
            return name;
    }
    return "";
}

}  // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x_windows: no display\n");
        return 1;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        std::printf("0x%lx %d %d %d %d %s\n", children[i], attributes.x, attributes.y, attributes.width,
                    attributes.height, WindowName(display, children[i]).c_str());
    }
    if (children)
        XFree(children);
    XCloseDisplay(display);
    return 0;
}
