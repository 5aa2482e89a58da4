// The standard descriptors of a program started with some of them closed.
#pragma once

namespace orvex {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. Run
// before anything opens a file or a connection: the first one opened would
// take the closed number, and every write meant for standard error (ours,
// SDL's, Xlib's) would go into it, into the X protocol stream for one.
void OpenClosedStandardStreams();

}  // namespace orvex
