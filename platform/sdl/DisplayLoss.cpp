#include "DisplayLoss.h"

#include "ReadyLine.h"

#include <X11/Xlib.h>

#include <unistd.h>

namespace orvex::sdl {

namespace {

// Filled once, before any connection can break: the handler only reads it.
ReadyLine message;
// Message box helpers are forks of this process with connections of their
// own; a helper that loses its display ends quietly, the program speaks.
pid_t program = 0;

// Xlib ends the program when this returns: it never does. Running the
// atexit handlers and static destructors (exit) would touch the dead
// connection; a long jump out of Xlib would leave it in a broken state.
int OnConnectionBroken(Display*)
{
    if (getpid() == program)
        message.Write();
    _exit(1);
}

}  // namespace

void EndOnDisplayLoss(const std::string& title)
{
    message.Set(title + ": the connection to the display was lost\n");
    program = getpid();
    XSetIOErrorHandler(OnConnectionBroken);
}

}  // namespace orvex::sdl
