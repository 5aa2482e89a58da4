// The end of the program when its display connection breaks.
#pragma once

#include <string>

namespace orvex::sdl {

// From now on a broken connection to the X server ends the program at
// once: the title and "the connection to the display was lost" on stderr,
// status 1. Nothing is torn down: every teardown step would wait on the
// dead connection, and the server has freed our windows already.
void EndOnDisplayLoss(const std::string& title);

}  // namespace orvex::sdl
