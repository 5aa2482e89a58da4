// Requests to end the program from outside it: Ctrl+C, Ctrl+Break and a
// closed console (SetConsoleCtrlHandler, on a thread of the system's), and
// the end of the session (WM_ENDSESSION). Each one is counted, wakes the
// message loop, which then ends as on a quit message, and closes the
// message box open at the time.
#pragma once

#include <windows.h>

namespace orvex {

// Installs the console handler; the wake event exists from here on.
void StartEndRequests();
// The program's teardown is over: a console handler that waits for it
// may let the system end the process. Removes the handler.
void StopEndRequests();

// Any thread.
void RequestEnd();

// An auto-reset event, set by each request.
HANDLE EndRequestEvent();
// A request has come that the loop has not taken yet.
bool EndRequestPending();
// Takes the pending requests; true when there were any.
bool TakeEndRequest();

// The message box now open (null when none): a request closes it.
void SetOpenBox(::HWND box);

}  // namespace orvex
