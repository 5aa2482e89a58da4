#include "DrawableLimit.h"

#include "OpenGl.h"

#include <algorithm>

namespace orvex {

namespace {

// From OpenGL 3.0 and ARB_framebuffer_object; older contexts refuse the
// name with an error, which is cleared, and the viewport's limit stays.
constexpr GLenum kMaxRenderbufferSize = 0x84E8;
// GL keeps a few error flags, each read clears one; without a current
// context Windows' opengl32 answers an error to every read, so the reads
// stop after as many as any implementation keeps.
constexpr int kMostErrorFlags = 16;

}  // namespace

DrawableLimit CurrentDrawableLimit()
{
    GLint viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    GLint renderbuffer = 0;
    glGetIntegerv(kMaxRenderbufferSize, &renderbuffer);
    for (int read = 0; read < kMostErrorFlags && glGetError() != GL_NO_ERROR; ++read) {
    }
    DrawableLimit limit{viewport[0], viewport[1]};
    if (renderbuffer > 0) {
        limit.width = limit.width > 0 ? std::min(limit.width, int(renderbuffer)) : renderbuffer;
        limit.height = limit.height > 0 ? std::min(limit.height, int(renderbuffer)) : renderbuffer;
    }
    return limit;
}

}  // namespace orvex
