// The three default texture pictures, drawn from formulas: each has its
// own colour family, so that the cube's face pairs are told apart at once.
#pragma once

#include "Image.h"

// Red bricks in running bond with pale mortar.
Image BrickPattern(int size);
// A blue checkerboard with bevelled squares.
Image CheckerPattern(int size);
// Green and gold rings around the centre.
Image RingPattern(int size);
