// A burst of pointer moves sent through the X server while the form's
// message loop runs, and how late the frame showing the last one comes.
#pragma once

#include "BenchForm.h"

struct BurstResult {
    bool ok = false;
    int moves = 0;
    double sendSeconds = 0;  // from the first move sent to the last
    double lagMs = 0;        // from the last move sent to the frame showing it
    int queuedAtLastSend = 0;  // moves sent but not yet handled then
};

// Holds the left button in the form's window and moves the pointer
// `moves` times, each to a new position, with xdotool.
BurstResult MeasureBurstLag(BenchForm& form, int moves);
