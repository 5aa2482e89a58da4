#include "DrawableLimit.h"

#include <GL/gl.h>

#include <algorithm>

namespace orvex {

namespace {

// From OpenGL 3.0 and ARB_framebuffer_object; older contexts refuse the
// name with an error, which is cleared, and the viewport's limit stays.
constexpr GLenum kMaxRenderbufferSize = 0x84E8;

}  // namespace

DrawableLimit CurrentDrawableLimit()
{
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    GLint renderbuffer = 0;
    glGetIntegerv(kMaxRenderbufferSize, &renderbuffer);
    while (glGetError() != GL_NO_ERROR) {
    }
    DrawableLimit limit{viewport[0], viewport[1]};
    if (renderbuffer > 0) {
        limit.width = limit.width > 0 ? std::min(limit.width, int(renderbuffer)) : renderbuffer;
        limit.height = limit.height > 0 ? std::min(limit.height, int(renderbuffer)) : renderbuffer;
    }
    return limit;
}

}  // namespace orvex
