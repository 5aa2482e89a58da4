// Faults the tests switch on to see how a whole-file write reports a step
// that no real file system they can reach makes fail. Internal: not
// installed, not exported.
#pragma once

namespace orvex {

// Each set switch makes its step fail after the system has done it.
struct WholeFileFaults {
    // Closing the written file fails, as a network file system may report
    // at close a write it could not make: an input/output error.
    bool close = false;
};

// The switches, all off unless a test sets them.
WholeFileFaults& FileFaults();

}  // namespace orvex
