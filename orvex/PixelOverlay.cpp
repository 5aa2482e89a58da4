/*
 * Keeps the GL state around an overlay and sets up drawing in window pixels. Save pushes the
 * attributes and copies the matrices into the object; SetPixelDrawing may then overwrite both, and
 * Restore pops the attributes before it loads the matrices back. Each successful Save needs one
 * Restore, or RestoreMatrices alone once the stacks are empty.
 */
#include "PixelOverlay.h"

#include <initializer_list>

namespace orvex {

namespace {

// A push needs one free level: with a maximum of 16, a depth of 15 passes and 16 does not.
bool StackHasRoom(GLenum depthQuery, GLenum maximumQuery)
{
    GLint depth = 0;
    GLint maximum = 0;
    glGetIntegerv(depthQuery, &depth);
    glGetIntegerv(maximumQuery, &maximum);
    return depth < maximum;
}

void LoadMatrix(GLenum mode, const GLfloat* matrix)
{
    glMatrixMode(mode);
    glLoadMatrixf(matrix);
}

void LoadIdentity(GLenum mode)
{
    glMatrixMode(mode);
    glLoadIdentity();
}

// Mesa's glPushAttrib can save the current colour, normal and texture
// coordinates without the last ones given outside glBegin and glEnd, so
// that its pop brings older values back; asking for one of them first
// brings its copy of them all up to date.
void TakeLatestCurrentValues()
{
    GLfloat color[4];
    glGetFloatv(GL_CURRENT_COLOR, color);
}

void DisableClipPlanes()
{
    GLint planes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &planes);
    for (GLint i = 0; i < planes; ++i)
        glDisable(static_cast<GLenum>(GL_CLIP_PLANE0 + i));
}

}  // namespace

bool SavedGlState::Save()
{
    // Both stacks are checked before either push, so a false return leaves nothing to pop.
    if (!StackHasRoom(GL_ATTRIB_STACK_DEPTH, GL_MAX_ATTRIB_STACK_DEPTH) ||
        !StackHasRoom(GL_CLIENT_ATTRIB_STACK_DEPTH, GL_MAX_CLIENT_ATTRIB_STACK_DEPTH))
        return false;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    TakeLatestCurrentValues();
    glGetFloatv(GL_MODELVIEW_MATRIX, modelView_);
    glGetFloatv(GL_PROJECTION_MATRIX, projection_);
    glGetFloatv(GL_TEXTURE_MATRIX, texture_);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    return true;
}

void SavedGlState::Restore()
{
    glPopClientAttrib();
    glPopAttrib();
    RestoreMatrices();
}


void SavedGlState::RestoreMatrices()
{
    // Each load switches the matrix mode, so the saved mode has to be set last.
    LoadMatrix(GL_TEXTURE, texture_);
    LoadMatrix(GL_PROJECTION, projection_);
    LoadMatrix(GL_MODELVIEW, modelView_);
    glMatrixMode(static_cast<GLenum>(matrixMode_));
}

void SetPixelDrawing(int width, int height)
{
    glViewport(0, 0, width, height);
    LoadIdentity(GL_TEXTURE);
    LoadIdentity(GL_PROJECTION);
    // glOrtho multiplies the current matrix, hence the identity just before it. Bottom is height
    // and top is 0, which turns y downwards: at height 600, y = 0 lands on the upper edge and y =
    // 600 on the lower.
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    LoadIdentity(GL_MODELVIEW);
    for (GLenum feature : {GL_LIGHTING, GL_FOG, GL_DEPTH_TEST, GL_CULL_FACE, GL_ALPHA_TEST, GL_STENCIL_TEST,
                           GL_SCISSOR_TEST, GL_POLYGON_SMOOTH, GL_POLYGON_STIPPLE, GL_POLYGON_OFFSET_FILL,
                           GL_LINE_SMOOTH, GL_LINE_STIPPLE, GL_POINT_SMOOTH, GL_COLOR_LOGIC_OP, GL_INDEX_LOGIC_OP,
                           GL_TEXTURE_1D, GL_TEXTURE_2D, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                           GL_TEXTURE_GEN_Q, GL_COLOR_MATERIAL})
        glDisable(feature);
    DisableClipPlanes();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_BLEND);
    // A source alpha of 0.25 gives a quarter of the new colour and three quarters of what was
    // there.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace orvex
