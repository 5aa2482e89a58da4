// What input Xlib takes into its queue. Xlib reads everything the server
// has for the program whenever it reads, and SDL looks through the whole
// queue for an auto-repeat at every key release, reading the connection
// again each time: a backlog (input that came faster than the program
// works it off, or while it was stopped) grows the queue without bound,
// and its cost with the square of the queue, all inside one event pump,
// out of the message loop's reach.
//
// So input is dropped as Xlib reads it, before it is queued:
//  - all of it once the program has been asked to end (EndSignals.h), so
//    that the loop sees the request at once;
//  - a key press, button press or move that finds the queue already
//    holding 128 events, and the release that belongs to a press so
//    dropped, so that SDL's idea of which keys are held stays true.
//    Input the program keeps up with never comes near the limit; input
//    faster than it can take is worked off at the speed it can, in
//    bounded memory, instead of growing without end.
#pragma once

struct _XDisplay;

namespace orvex {

// Starts watching the connection's input; once for each connection.
void WatchInputIntake(_XDisplay* display);

}  // namespace orvex
