// SIGTERM and SIGINT while a message box is open. SDL shows each box from
// a helper process that it forks and then waits for: the signal handlers
// SDL installs only note the signal for the next event pump, so on their
// own the signals would wait for the box, and a program killed outright
// would leave its box on the screen.
#pragma once

namespace orvex {

// While it lives, SIGTERM and SIGINT close the open box at once and ask
// the program to end; a box helper forked meanwhile ends with the program,
// however the program ends.
class BoxSignalScope {
public:
    BoxSignalScope();
    ~BoxSignalScope();
    BoxSignalScope(const BoxSignalScope&) = delete;
    BoxSignalScope& operator=(const BoxSignalScope&) = delete;
};

// True once SIGTERM or SIGINT came while a box was open or about to open.
bool EndSignalled();

}  // namespace orvex
