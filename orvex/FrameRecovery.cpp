#include "FrameRecovery.h"

#include "OpenGl.h"

namespace orvex {

namespace {

// Between glBegin and glEnd every query is refused and leaves its result
// untouched: a depth that stays negative tells an unfinished primitive.
bool InsidePrimitive()
{
    GLint depth = -1;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth < 0;
}

// glEnd, and the refusal of the probe taken off the error flag again.
void EndPrimitive()
{
    glEnd();
    glGetError();
}

GLint Depth(GLenum query)
{
    GLint depth = 0;
    glGetIntegerv(query, &depth);
    return depth;
}

void PopAttributes()
{
    for (GLint depth = Depth(GL_ATTRIB_STACK_DEPTH); depth > 0; --depth)
        glPopAttrib();
    for (GLint depth = Depth(GL_CLIENT_ATTRIB_STACK_DEPTH); depth > 0; --depth)
        glPopClientAttrib();
}

void PopMatrices(GLenum mode, GLenum depthQuery)
{
    glMatrixMode(mode);
    for (GLint depth = Depth(depthQuery); depth > 1; --depth)
        glPopMatrix();
}

}  // namespace

void RecoverFrameState()
{
    if (InsidePrimitive())
        EndPrimitive();
    // Popped attributes may bring back another matrix mode: they go first.
    PopAttributes();
    PopMatrices(GL_TEXTURE, GL_TEXTURE_STACK_DEPTH);
    PopMatrices(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH);
    PopMatrices(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace orvex
