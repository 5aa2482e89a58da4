// A drag source of the tests' own: drops files on an X window through the
// XDND protocol, as a file manager does, so that the window's side of the
// protocol is the real one.
//   x_drop WINDOW ROOT_X ROOT_Y URI...
// WINDOW is the target's X window (decimal or 0x hex), the drop point is
// in root coordinates, each URI a line of the text/uri-list offered
// (file:///... with its escapes). XdndEnter, XdndPosition, then, once the
// target accepts, XdndDrop; the data is served when the target asks for
// it, and the target's XdndFinished ends the drag. Status 0 when the
// target took the drop, 1 when it refused or never answered (each step is
// said on stderr), 2 for a wrong call.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kVersion = 5;
constexpr int kWaitMs = 10000;

struct Drag {
    Display* display = nullptr;
    Window source = 0;
    Window target = 0;
    Atom aware, enter, position, status, drop, finished, selection, copy, uriList;
    std::string data;
};

void Send(const Drag& drag, Atom type, long l1, long l2, long l3, long l4)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.display = drag.display;
    event.xclient.window = drag.target;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(drag.source);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(drag.display, drag.target, False, NoEventMask, &event);
    XFlush(drag.display);
}

// Gives the data to a requestor that asks for the drop's selection.
void Serve(const Drag& drag, const XSelectionRequestEvent& request)
{
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    reply.xselection.property = None;
    if (request.selection == drag.selection && request.target == drag.uriList) {
        const Atom property = request.property != None ? request.property : request.target;
        XChangeProperty(drag.display, request.requestor, property, drag.uriList, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(drag.data.data()), static_cast<int>(drag.data.size()));
        reply.xselection.property = property;
    }
    std::fprintf(stderr, "x_drop: the target asked for the data%s\n",
                 reply.xselection.property == None ? " in a type not offered" : "");
    XSendEvent(drag.display, request.requestor, False, NoEventMask, &reply);
    XFlush(drag.display);
}

// Waits for the target's client message of the type, serving the data
// meanwhile; false when none came in time.
bool WaitFor(const Drag& drag, Atom type, XClientMessageEvent& got)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (std::chrono::steady_clock::now() < end) {
        while (XPending(drag.display) > 0) {
            XEvent event;
            XNextEvent(drag.display, &event);
            if (event.type == SelectionRequest)
                Serve(drag, event.xselectionrequest);
            if (event.type == ClientMessage && event.xclient.message_type == type) {
                got = event.xclient;
                return true;
            }
        }
        pollfd fd{ConnectionNumber(drag.display), POLLIN, 0};
        poll(&fd, 1, 50);
    }
    return false;
}

bool TargetIsAware(const Drag& drag)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* value = nullptr;
    const bool read = XGetWindowProperty(drag.display, drag.target, drag.aware, 0, 1, False, XA_ATOM, &type, &format,
                                         &count, &remaining, &value) == Success;
    const bool aware = read && type == XA_ATOM && count == 1;
    if (value)
        XFree(value);
    return aware;
}

void InternAtoms(Drag& drag)
{
    Display* d = drag.display;
    drag.aware = XInternAtom(d, "XdndAware", False);
    drag.enter = XInternAtom(d, "XdndEnter", False);
    drag.position = XInternAtom(d, "XdndPosition", False);
    drag.status = XInternAtom(d, "XdndStatus", False);
    drag.drop = XInternAtom(d, "XdndDrop", False);
    drag.finished = XInternAtom(d, "XdndFinished", False);
    drag.selection = XInternAtom(d, "XdndSelection", False);
    drag.copy = XInternAtom(d, "XdndActionCopy", False);
    drag.uriList = XInternAtom(d, "text/uri-list", False);
}

int Fail(const char* what)
{
    std::fprintf(stderr, "x_drop: %s\n", what);
    return 1;
}

int RunDrag(Drag& drag, int rootX, int rootY)
{
    if (!TargetIsAware(drag))
        return Fail("the target window does not announce XdndAware");
    XSetSelectionOwner(drag.display, drag.selection, drag.source, CurrentTime);
    Send(drag, drag.enter, kVersion << 24, static_cast<long>(drag.uriList), None, None);
    Send(drag, drag.position, 0, (static_cast<long>(rootX) << 16) | (rootY & 0xFFFF), CurrentTime,
         static_cast<long>(drag.copy));
    XClientMessageEvent answer{};
    if (!WaitFor(drag, drag.status, answer))
        return Fail("no XdndStatus came");
    if ((answer.data.l[1] & 1) == 0)
        return Fail("the target refused the drop");
    std::fprintf(stderr, "x_drop: the target accepts; dropping\n");
    Send(drag, drag.drop, 0, CurrentTime, None, None);
    if (!WaitFor(drag, drag.finished, answer))
        return Fail("no XdndFinished came");
    std::fprintf(stderr, "x_drop: finished\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: x_drop WINDOW ROOT_X ROOT_Y URI...\n");
        return 2;
    }
    Drag drag;
    drag.display = XOpenDisplay(nullptr);
    if (!drag.display)
        return Fail("cannot open the display");
    drag.target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    for (int i = 4; i < argc; ++i)
        drag.data += std::string(argv[i]) + "\r\n";
    InternAtoms(drag);
    drag.source = XCreateSimpleWindow(drag.display, DefaultRootWindow(drag.display), 0, 0, 1, 1, 0, 0, 0);
    const int status = RunDrag(drag, std::atoi(argv[2]), std::atoi(argv[3]));
    XDestroyWindow(drag.display, drag.source);
    XCloseDisplay(drag.display);
    return status;
}
