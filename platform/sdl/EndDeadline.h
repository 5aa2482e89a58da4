// The bound on the end after a request (EndSignals.h). The loop takes a
// request between two messages, but the GUI thread may be inside Xlib when
// it comes, reading a backlog that the server kept while the program could
// not read: stopped (SIGSTOP) under an input flood, 8 seconds leave about
// 1.9 million events, which Xlib reads before the call returns, only to
// drop them. Most of that time goes by in a wait for a reply (an event pump
// too waits for one, for the keyboard's map): Xlib's reading of the
// connection until the reply, paced by the server, which sends the backlog
// ahead of it.
//
// That one case, and no other, is cut short: a thread of this file's ends
// the program at once once the GUI thread has been inside one and the same
// call that reads the display (a DisplayRead) for kEndDeadlineMs since the
// request. It looks every 10 ms from the request on; a read left and
// another entered between two looks are two reads. The program's own code
// is never cut short: its handlers, a texture load, the frames it goes on
// drawing (drawn out before the swap once a request came, GlContext.cpp),
// a saved frame, and the short reads between them, however long it keeps
// at them after the request; it ends in the usual order once it is done.
//
// Cut short, the program writes one line on stderr that names the call it
// waited in and the signal, and ends with status 128 + the first request's
// signal number (143 for SIGTERM, 130 for SIGINT, 129 for SIGHUP): the
// status a shell gives a program the signal killed, so that `set -e`,
// `timeout` and service managers see work left undone, as it is. The server
// frees the windows and contexts of the closed connection.
#pragma once

#include <string>

namespace orvex::sdl {

// How long one read may hold the request to end, counted from the first
// request's signal or from the read's start, whichever came later: a
// request that the backlog holds ends within a second of it.
constexpr int kEndDeadlineMs = 750;

// Starts the watch thread; the title heads the line on stderr.
void StartEndDeadline(const std::string& title);
// Ends the watch thread; a request since is watched no more.
void StopEndDeadline();
// Async-signal-safe: the end signals' handler tells of a request and of
// its signal; the first one counts.
void NoteEndRequest(int signal);

// The GUI thread inside a call of the window system's that reads the
// display, behind whatever backlog it holds, and runs none of the
// program's code: an event pump, XEventsQueued, a wait for a reply
// (XGetGeometry, XSync, a swap's, a window's or context's freeing,
// SDL_Quit's). The call's name goes into the line on stderr.
class DisplayRead {
public:
    // call: a string literal.
    explicit DisplayRead(const char* call);
    ~DisplayRead();
    DisplayRead(const DisplayRead&) = delete;
    DisplayRead& operator=(const DisplayRead&) = delete;
};

}  // namespace orvex::sdl
