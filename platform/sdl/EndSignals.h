// SIGTERM, SIGINT and SIGHUP, the requests to end the program, caught by
// the program itself: SDL's own handlers would turn them into a quit event
// in its queue, which holds 65,535 events and drops the rest, so a request
// that came behind a backlog of input was lost. Here a request is a flag
// that the message loop checks before every message, and a self-pipe that
// wakes its wait; an open message box is closed at once (BoxSignals.cpp).
#pragma once

namespace orvex::sdl {

// Takes the three signals, each one that is not ignored (nohup stays
// nohup); SDL's handlers must be off (SDL_HINT_NO_SIGNAL_HANDLERS).
void CatchEndSignals();
// Gives the signals back to the handlers they had, and forgets a request.
void ReleaseEndSignals();
// The signals' default action, in a forked helper that must not take them
// as the program does.
void DefaultEndSignals();

// The end signal's name ("SIGTERM"); async-signal-safe.
const char* EndSignalName(int signal);

// A request came since CatchEndSignals.
bool EndSignalled();
// A request came that the message loop has not taken yet.
bool EndRequestPending();
// True once for each request: the message loop takes it as a quit.
bool TakeEndRequest();

// Readable once a request came; -1 while the signals are not caught.
// WaitForInput drains it.
int EndSignalWakeFd();
void DrainEndSignalWake();

}  // namespace orvex::sdl
