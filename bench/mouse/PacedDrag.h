// A left drag sent through the window system's input path at a steady
// rate, as a real mouse sends its moves, while the form's message loop
// runs; what the form made of it.
#pragma once

#include "BenchForm.h"

struct PacedDragResult {
    bool pressed = false;  // the drag started in the form's window
    bool shown = false;    // a frame showed the last move in time
    long movesSent = 0;
    long movesDelivered = 0;
    long framesDrawn = 0;          // from the first move sent to the frame showing the last
    long framesAfterLastMove = 0;  // of those, the ones swapped after the last move was sent
    long framesForReplacedMoves = 0;
    double frameMs = 0;         // median time of one frame
    double lagMs = 0;           // from the last move sent to the swap of the frame showing it
    double lagPastFrameMs = 0;  // the same, counted from the end of the frame being drawn then
    bool lastPoseExact = false; // the last frame drawn has the pose of the last move
};

// Holds the left button in the form's window and moves the pointer at
// `rate` moves a second for `seconds`, each move to a new position.
PacedDragResult MeasurePacedDrag(BenchForm& form, int rate, double seconds);
