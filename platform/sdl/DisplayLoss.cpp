#include "DisplayLoss.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace orvex {

namespace {

// Filled once, before any connection can break: the handler only reads it.
char message[256];
std::size_t messageLength = 0;
// Message box helpers are forks of this process with connections of their
// own; a helper that loses its display ends quietly, the program speaks.
pid_t program = 0;

void Append(const char* text)
{
    const std::size_t length = std::min(std::strlen(text), sizeof message - 1 - messageLength);
    std::memcpy(message + messageLength, text, length);
    messageLength += length;
}

// Xlib ends the program when this returns: it never does. Running the
// atexit handlers and static destructors (exit) would touch the dead
// connection; a long jump out of Xlib would leave it in a broken state.
int OnConnectionBroken(Display*)
{
    if (getpid() == program) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, messageLength);
    }
    _exit(1);
}

}  // namespace

void EndOnDisplayLoss(const std::string& title)
{
    messageLength = 0;
    Append(title.c_str());
    Append(": the connection to the display was lost\n");
    program = getpid();
    XSetIOErrorHandler(OnConnectionBroken);
}

}  // namespace orvex
