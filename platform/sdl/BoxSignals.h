// The requests to end the program (EndSignals.h) while a message box is
// open. SDL shows each box from a helper process that it forks and then
// waits for: on their own the signals would wait for the box, and a
// program killed outright would leave its box on the screen.
#pragma once

namespace orvex::sdl {

// While it lives, a request to end closes the open box at once; a box
// helper forked meanwhile ends with the program, however the program ends.
class BoxSignalScope {
public:
    BoxSignalScope();
    ~BoxSignalScope();
    BoxSignalScope(const BoxSignalScope&) = delete;
    BoxSignalScope& operator=(const BoxSignalScope&) = delete;
};

// From the end signals' handler, so async-signal-safe: ends the box
// helper of an open box, and tells a helper still being forked.
void CloseBoxOnEndSignal();

}  // namespace orvex::sdl
