// Faults the tests switch on to see how the framework reports a failed step
// of the GL surface's set-up. Internal: not installed, not exported.
#pragma once

namespace orvex {

// Each set switch makes its step fail.
struct GlSurfaceFaults {
    bool choosePixelFormat = false;  // ChoosePixelFormat finds none.
    bool setPixelFormat = false;     // SetPixelFormat fails.
    bool createContext = false;      // CreateContext gives null.
    bool makeCurrent = false;        // MakeCurrent fails.
};

// The switches, all off unless a test sets them.
GlSurfaceFaults& GlFaults();

}  // namespace orvex
