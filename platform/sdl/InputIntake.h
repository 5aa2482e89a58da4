// What input Xlib takes into its queue. Xlib reads everything the server
// has for the program whenever it reads, and SDL looks through the whole
// queue for an auto-repeat at every key release, reading the connection
// again each time: a backlog (input that came faster than the program
// works it off, or while it was stopped) would grow the queue without
// bound, and its cost with the square of the queue, all inside one event
// pump, out of the message loop's reach.
//
// So Xlib's queue is kept short as Xlib reads, before an event is queued:
//  - input that finds 128 events queued already, or input set aside
//    before it, is set aside in order, outside Xlib's queue. Each time
//    Xlib's queue has been worked off, what was set aside goes on in
//    order: the common keys (OwnKeyEvents.h) straight to SDL's queue as
//    the events SDL would make of them, without SDL's look through the
//    queue; the rest back to Xlib, at most 128 events at a time. A key's
//    release and repeats go the way its press went. Every key and button
//    of a flood that the program keeps up with reaches it, in order;
//  - past 65,536 events set aside (a backlog of a stopped program, or a
//    flood faster than the program for long), a key or button press is
//    dropped, with the release that belongs to it; moves too. Memory
//    stays bounded;
//  - all input once the program has been asked to end (EndSignals.h), so
//    that the loop sees the request at once.
// Other events (exposes, the window manager's) are queued as they come:
// SDL and Xlib wait for some of them by name.
#pragma once

#include <cstddef>

struct _XDisplay;

namespace orvex::sdl {

// Starts watching the connection's input; once for each connection.
void WatchInputIntake(_XDisplay* display);
// The connection is about to close: what was set aside goes with it, and a
// later connection at the same address is a new one to watch.
void ForgetInputIntake();

// Input set aside waits to be given back.
bool DeferredInputWaiting();
// Gives the next input set aside back to Xlib, to be read before anything
// read later, once Xlib's queue is empty; to be called before each pump.
void ReturnDeferredInput();

// The input set aside so far, and a way to forget what came after it:
// for what came while a message box was open.
std::size_t DeferredInputCount();
void ForgetDeferredInputAfter(std::size_t count);

}  // namespace orvex::sdl
