// The bound on the end after a request (EndSignals.h). The loop takes a
// request between two messages, but the GUI thread may be inside Xlib when
// it comes, reading a backlog that the server kept while the program could
// not read: stopped (SIGSTOP) under an input flood, 8 seconds leave about
// 1.9 million events, which Xlib reads at 0.7 us each before the call
// returns, only to drop them. Past the deadline a thread of this file's
// ends the program at once, status 0, with a line on stderr, as soon as the
// GUI thread is in such display work; the program's own code is never cut
// short (a handler still at work goes on up to its next call into the
// window system). What the handlers have not done yet is left undone, and
// the server frees the windows and contexts of the closed connection.
#pragma once

#include <string>

namespace orvex::sdl {

// The deadline, counted from the first request's signal: the end comes
// within a second of it whatever the display holds.
constexpr int kEndDeadlineMs = 750;

// Starts the watch thread; the title heads the line on stderr.
void StartEndDeadline(const std::string& title);
// Ends the watch thread; a request since is watched no more.
void StopEndDeadline();
// Async-signal-safe: the end signals' handler tells of a request.
void NoteEndRequest();

// The GUI thread inside a call of the window system's that may read a
// backlog: a pump, a wait for a reply, a swap, a window or context freed.
class DisplayWork {
public:
    DisplayWork();
    ~DisplayWork();
    DisplayWork(const DisplayWork&) = delete;
    DisplayWork& operator=(const DisplayWork&) = delete;
};

}  // namespace orvex::sdl
