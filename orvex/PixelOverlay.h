// Drawing in window pixels over a finished scene, with the GL state put
// back exactly as it was afterwards: the scene's next frame, and whatever
// a form does with GL between frames, never sees that an overlay ran.
#pragma once

#include "OpenGl.h"

namespace orvex {

// Every server and client attribute and the three matrices, kept while an
// overlay draws. Attributes go on GL's own stacks; the matrices are kept
// here, so that a matrix stack a form has filled is no obstacle.
class SavedGlState {
public:
    // Keeps the state; false, keeping nothing, when an attribute stack has
    // no room left.
    bool Save();
    // Puts back everything Save kept.
    void Restore();
    // Puts back the matrices and the matrix mode only, for when the
    // attribute stacks have been emptied already (after a throw).
    void RestoreMatrices();

private:
    GLint matrixMode_ = GL_MODELVIEW;
    GLfloat modelView_[16] = {};
    GLfloat projection_[16] = {};
    GLfloat texture_[16] = {};
};

// Sets up drawing in window pixels over the whole client area: x to the
// right and y down from the top-left corner, one unit a pixel, so that a
// quad on whole numbers covers exactly its pixels. Blending as the frame
// blends, and nothing that the scene may have switched on (lighting, fog,
// the depth test, culling, clipping, texturing, smoothing, stipples)
// stands in the way.
void SetPixelDrawing(int width, int height);

}  // namespace orvex
