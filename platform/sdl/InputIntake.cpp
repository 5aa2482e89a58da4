#include "InputIntake.h"

#include "EndSignals.h"
#include "OwnKeyEvents.h"

#include <bitset>
#include <deque>

// Last: it defines min and max as macros.
#include <X11/Xlibint.h>

namespace orvex::sdl {

namespace {

// More than a person queues between two reads; small enough that SDL's
// look through the whole queue at each key release costs well under a
// microsecond.
constexpr int kMostQueued = 128;
// 12 MiB of events: several seconds of the fastest key flood XTest makes.
constexpr std::size_t kMostDeferred = 65536;

constexpr int kInputTypes[] = {KeyPress, KeyRelease, ButtonPress, ButtonRelease, MotionNotify};

_XDisplay* watched = nullptr;
// Xlib's own converters, from the wire to an event, by event type.
Bool (*previous[LASTEvent])(Display*, XEvent*, xEvent*) = {};
// Input read while Xlib's queue was full, oldest first.
std::deque<XEvent> deferred;
// Keys and buttons whose press was dropped: their release goes too.
std::bitset<256> keysDropped;
std::bitset<256> buttonsDropped;
// Keys whose last press went to SDL, and those made into SDL's events
// here (OwnKeyEvents.h): a key's release goes the way its press went, so
// that SDL's idea of which keys are held stays true.
std::bitset<256> heldBySdl;
std::bitset<256> heldHere;

// The mark's old value; the mark is cleared.
bool TakeMark(std::bitset<256>& marks, unsigned at)
{
    const bool marked = marks[at];
    marks[at] = false;
    return marked;
}

bool DeferredFull() { return deferred.size() >= kMostDeferred; }

// True when the event is not to be kept at all.
bool Drop(const xEvent& wire)
{
    if (EndRequestPending())
        return true;
    const int type = wire.u.u.type & 0x7f;
    const unsigned detail = wire.u.u.detail;
    switch (type) {
    case KeyPress:
        keysDropped[detail] = DeferredFull();
        return keysDropped[detail];
    case KeyRelease:
        return TakeMark(keysDropped, detail);
    case ButtonPress:
        buttonsDropped[detail] = DeferredFull();
        return buttonsDropped[detail];
    case ButtonRelease:
        return TakeMark(buttonsDropped, detail);
    default:
        return DeferredFull();
    }
}

bool IsKey(const XEvent& event) { return event.type == KeyPress || event.type == KeyRelease; }

// SDL is to see the key event; notes what SDL holds.
void NoteGoingToSdl(const XEvent& event)
{
    if (IsKey(event))
        heldBySdl[event.xkey.keycode & 0xff] = event.type == KeyPress;
}

// A key held here has its repeats and release made here too, also once
// the backlog is gone.
bool MustSetAside(Display* display, const XEvent& event)
{
    return !deferred.empty() || display->qlen >= kMostQueued ||
           (IsKey(event) && heldHere[event.xkey.keycode & 0xff]);
}

// False: Xlib does not queue the event (dropped or set aside).
Bool ConvertAndTake(Display* display, XEvent* event, xEvent* wire)
{
    if (Drop(*wire))
        return False;
    if (!previous[wire->u.u.type & 0x7f](display, event, wire))
        return False;
    if (!MustSetAside(display, *event)) {
        NoteGoingToSdl(*event);
        return True;
    }
    deferred.push_back(*event);
    return False;
}

// A key that SDL holds has its presses made by SDL until its release.
bool PressMayBeMadeHere(unsigned key) { return heldHere[key] || !heldBySdl[key]; }

// The key event is to be made here rather than given to SDL.
bool MadeHere(XEvent& event)
{
    if (!IsKey(event))
        return false;
    const unsigned key = event.xkey.keycode & 0xff;
    if (event.type == KeyRelease)
        return heldHere[key];
    return PressMayBeMadeHere(key) && (heldHere[key] || IsOwnKeyPress(event.xkey));
}

// A release that the same key's press follows within a millisecond or
// so is an auto-repeat, as SDL takes it: only the press counts.
bool RepeatFollows(const XEvent& release)
{
    if (deferred.size() < 2)
        return false;
    const XEvent& next = deferred[1];
    return next.type == KeyPress && next.xkey.keycode == release.xkey.keycode &&
           next.xkey.time - release.xkey.time < 2;
}

// Makes the front event into SDL's events when it is one made here, as
// MadeHere tells, translating a press once; false when it is SDL's.
bool MakeFrontHere()
{
    XEvent& event = deferred.front();
    if (!IsKey(event))
        return false;
    const unsigned key = event.xkey.keycode & 0xff;
    if (event.type == KeyRelease) {
        if (!heldHere[key])
            return false;
        if (!RepeatFollows(event)) {
            PushOwnKeyRelease(event.xkey);
            heldHere[key] = false;
        }
        return true;
    }
    if (!PressMayBeMadeHere(key) || !PushOwnKeyPress(event.xkey, heldHere[key]))
        return false;
    heldHere[key] = true;
    return true;
}

// The keys at the front that are made here go to SDL's queue at once.
void MakeLeadingKeys()
{
    for (int made = 0; made < kMostQueued && !deferred.empty() && MakeFrontHere(); ++made)
        deferred.pop_front();
}

// The events up to the next key made here go back to Xlib, in order: each
// goes in front of the queue, so the run's last goes first. SDL's
// modifiers follow only once SDL has read them, so that is all for now.
void ReturnRunToXlib()
{
    std::size_t run = 0;
    while (run < deferred.size() && run < static_cast<std::size_t>(kMostQueued) && !MadeHere(deferred[run]))
        NoteGoingToSdl(deferred[run++]);
    for (std::size_t i = run; i-- > 0;)
        XPutBackEvent(watched, &deferred[i]);
    deferred.erase(deferred.begin(), deferred.begin() + static_cast<std::ptrdiff_t>(run));
}

}  // namespace

void WatchInputIntake(_XDisplay* display)
{
    if (!display || display == watched)
        return;
    ForgetInputIntake();
    watched = display;
    for (int type : kInputTypes)
        previous[type] = XESetWireToEvent(display, type, ConvertAndTake);
}

void ForgetInputIntake()
{
    watched = nullptr;
    deferred.clear();
    heldHere.reset();
    heldBySdl.reset();
    keysDropped.reset();
    buttonsDropped.reset();
}

bool DeferredInputWaiting()
{
    if (EndRequestPending())
        deferred.clear();
    return !deferred.empty();
}

void ReturnDeferredInput()
{
    if (!watched || !DeferredInputWaiting() || XQLength(watched) != 0)
        return;
    MakeLeadingKeys();
    ReturnRunToXlib();
}

std::size_t DeferredInputCount() { return deferred.size(); }

void ForgetDeferredInputAfter(std::size_t count)
{
    for (std::size_t i = count; i < deferred.size(); ++i)
        if (deferred[i].type == KeyRelease)
            heldHere[deferred[i].xkey.keycode & 0xff] = false;
    if (count < deferred.size())
        deferred.resize(count);
}

}  // namespace orvex::sdl
