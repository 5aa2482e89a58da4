// The GL calls of one frame of the demo, written out by hand with no form
// around them: the reference its frame is measured against, on every
// window system, and the scene a bare program starts with. The caller
// swaps. GL and GLU alone: a bare program links nothing of Orvex.
#pragma once

#include "OpenGl.h"

// Draws the demo's scene at Phi 30, Theta 20 with the three textures.
void BareFrameCalls(const GLuint* ids);
