// A multisampled framebuffer object of a bare program's own, colour and
// depth, that its frame is drawn into and resolved from into the window's
// back buffer before the swap: the reference for a form that asks for
// samples, whose window formats give none on llvmpipe. GL 3.0's entry
// points come through the window system's loader the program passes: a
// bare program links nothing of Orvex.
#pragma once

#include "OpenGl.h"

#include <string>

// The window system's address of a GL function of the current context.
using GlProcLoader = void* (*)(const char* name);

// Samples a pixel of the framebuffer draws go to now (GL_SAMPLES), and
// whether it is a framebuffer object rather than the window's.
struct DrawnSamples {
    int samples = 0;
    bool intoFramebufferObject = false;
};
DrawnSamples SamplesDrawnNow();

class BareMultisampleTarget {
public:
    // In the current context, of the client size; Refusal() tells why
    // when the context cannot give it.
    BareMultisampleTarget(GlProcLoader load, int samples, int width, int height);
    ~BareMultisampleTarget();
    BareMultisampleTarget(const BareMultisampleTarget&) = delete;
    BareMultisampleTarget& operator=(const BareMultisampleTarget&) = delete;

    // Empty when the framebuffer is complete.
    const std::string& Refusal() const { return refusal_; }
    void BindForFrame();
    // Resolves the frame into the window's back buffer and binds the
    // window's framebuffer.
    void ResolveIntoWindow();

private:
    bool Load(GlProcLoader load);
    void MakeStorage(int samples);

    PFNGLGENFRAMEBUFFERSPROC genFramebuffers_ = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers_ = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer_ = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers_ = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers_ = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer_ = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC storageMultisample_ = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer_ = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkStatus_ = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit_ = nullptr;
    const int width_;
    const int height_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    std::string refusal_;
};
