// A multisampled framebuffer object of the client size that stands in for
// the window, whose pixel format has no samples, when the form asks for them:
// the frame is drawn into it and resolved into the window's back buffer
// before the swap, so that the form's drawing code and SaveFrame see the
// window as if it had the samples.
#pragma once

#include "GlRequest.h"
#include "OpenGl.h"

#include <memory>

namespace orvex {

class MultisampleFramebuffer {
public:
    // For the current context, when the window has fewer samples than the
    // request and the context has framebuffer objects (GL 3.0); the
    // samples are the request's, or GL_MAX_SAMPLES when fewer; null
    // otherwise.
    static std::unique_ptr<MultisampleFramebuffer> ForRequest(const TGlRequest& request);
    ~MultisampleFramebuffer();
    MultisampleFramebuffer(const MultisampleFramebuffer&) = delete;
    MultisampleFramebuffer& operator=(const MultisampleFramebuffer&) = delete;

    // Binds the framebuffer for the frame, its storage made anew when the
    // client size changed; false, the window's framebuffer bound, when
    // the size is empty or GL refuses the storage.
    bool BindForFrame(int width, int height);
    // Resolves the frame into the window's back buffer and binds the
    // window's framebuffer.
    void ResolveIntoWindow();

private:
    struct Functions;
    MultisampleFramebuffer(std::unique_ptr<Functions> gl, int samples, GLenum colorFormat, GLenum depthFormat);
    bool MakeStorage(int width, int height);

    std::unique_ptr<Functions> gl_;
    const int samples_;
    const GLenum colorFormat_;
    const GLenum depthFormat_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = false;
};

}  // namespace orvex
