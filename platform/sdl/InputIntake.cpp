#include "InputIntake.h"

#include "EndSignals.h"

#include <bitset>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace orvex {

namespace {

// More than a person queues between two reads; small enough that SDL's
// look through the whole queue at each key release costs about a
// microsecond. Under XTest's highest rate (about 220,000 keys a second on
// Xvfb) the demo takes nine keys in ten and drops the rest in pairs; with
// 4,096 it took two in ten, each release's look costing more.
constexpr int kMostQueued = 128;

constexpr int kInputTypes[] = {KeyPress, KeyRelease, ButtonPress, ButtonRelease, MotionNotify};

_XDisplay* watched = nullptr;
// Xlib's own converters, from the wire to an event, by event type.
Bool (*previous[LASTEvent])(Display*, XEvent*, xEvent*) = {};
// Keys and buttons whose press was dropped: their release goes too.
std::bitset<256> keysDropped;
std::bitset<256> buttonsDropped;

// The mark's old value; the mark is cleared.
bool TakeMark(std::bitset<256>& marks, unsigned at)
{
    const bool marked = marks[at];
    marks[at] = false;
    return marked;
}

bool QueueFull(Display* display) { return display->qlen >= kMostQueued; }

// True when the event is not to be queued.
bool Drop(Display* display, const xEvent& wire)
{
    if (EndRequestPending())
        return true;
    const int type = wire.u.u.type & 0x7f;
    const unsigned detail = wire.u.u.detail;
    switch (type) {
    case KeyPress:
        keysDropped[detail] = QueueFull(display);
        return keysDropped[detail];
    case KeyRelease:
        return TakeMark(keysDropped, detail);
    case ButtonPress:
        buttonsDropped[detail] = QueueFull(display);
        return buttonsDropped[detail];
    case ButtonRelease:
        return TakeMark(buttonsDropped, detail);
    default:
        return QueueFull(display);
    }
}

// False: Xlib does not queue the event.
Bool ConvertUnlessDropped(Display* display, XEvent* event, xEvent* wire)
{
    if (Drop(display, *wire))
        return False;
    return previous[wire->u.u.type & 0x7f](display, event, wire);
}

}  // namespace

void WatchInputIntake(_XDisplay* display)
{
    if (!display || display == watched)
        return;
    watched = display;
    for (int type : kInputTypes)
        previous[type] = XESetWireToEvent(display, type, ConvertUnlessDropped);
}

}  // namespace orvex
