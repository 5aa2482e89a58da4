// The application's message queue over SDL's event queue. Like the classic
// desktop message queue it keeps no backlog of pointer moves: a run of
// queued moves of one window with the same buttons, nothing else between
// them, is taken as one move at the latest position; a timer tick that
// falls due between two moves ends the run there. Exposes are held back
// and come as one paint a window once nothing else waits. Every other event
// keeps its place.
#pragma once

#include <SDL.h>

namespace orvex::sdl {

// Waits at most timeoutMs (-1: no limit) for the next event and takes it.
// False when nothing came, or at once when a request to end the program
// waits to be taken (EndSignals.h).
bool WaitQueuedEvent(SDL_Event& event, int timeoutMs);

// SDL's pump, which reads the connection, behind the input that Xlib's
// queue could not take before (InputIntake.h).
void PumpEvents();
// SDL's pump alone: the input set aside stays where it is.
void PumpSdlEvents();

// Marks the window for a paint, as an expose does.
void PostPaint(Uint32 windowId);

// A key press or release, typed text, a mouse button, move or wheel step
// waits in SDL's queue, or input waits to be given back to Xlib.
bool InputQueued();

// Takes the next event of those waiting now; never waits, never reads the
// window system's connection.
bool TakeQueuedEvent(SDL_Event& event);

}  // namespace orvex::sdl
