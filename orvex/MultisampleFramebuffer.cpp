/*
 * Lets a form draw multisampled frames when the window's own surface has too few samples.
 * ForRequest decides whether that is both needed and possible; after that each frame runs
 * BindForFrame, the form's drawing and, only if binding returned true, ResolveIntoWindow. The
 * calls share the GL names and entry points obtained from one context, so that context must be
 * current for all of them, destruction included.
 */
#include "MultisampleFramebuffer.h"

#include "GlSurface.h"

#include <algorithm>

namespace orvex {

// The entry points past GL 1.1, from the context's driver.
struct MultisampleFramebuffer::Functions {
    PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC storageMultisample = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC checkStatus = nullptr;
    PFNGLBLITFRAMEBUFFERPROC blit = nullptr;

    template <class Function>
    static void Load(Function& function, const char* name)
    {
        function = reinterpret_cast<Function>(GetGlProcAddress(name));
    }

    // Looks up the whole set before testing it, so one absent entry point makes ForRequest give up
    // before any GL object exists.
    bool Loaded()
    {
        Load(genFramebuffers, "glGenFramebuffers");
        Load(deleteFramebuffers, "glDeleteFramebuffers");
        Load(bindFramebuffer, "glBindFramebuffer");
        Load(genRenderbuffers, "glGenRenderbuffers");
        Load(deleteRenderbuffers, "glDeleteRenderbuffers");
        Load(bindRenderbuffer, "glBindRenderbuffer");
        Load(storageMultisample, "glRenderbufferStorageMultisample");
        Load(framebufferRenderbuffer, "glFramebufferRenderbuffer");
        Load(checkStatus, "glCheckFramebufferStatus");
        Load(blit, "glBlitFramebuffer");
        return genFramebuffers && deleteFramebuffers && bindFramebuffer && genRenderbuffers && deleteRenderbuffers &&
               bindRenderbuffer && storageMultisample && framebufferRenderbuffer && checkStatus && blit;
    }
};

namespace {

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool HasFramebufferObjects()
{
    // Goes by the version alone: a 2.1 context that offers framebuffer objects as an extension is
    // turned down.
    const TGlContextInfo info = CurrentGlContextInfo();
    return info.MajorVersion >= 3;
}

// One buffer holds depth and stencil, so that GL takes it on every
// driver; 32 float bits where more than 24 are asked for.
GLenum DepthFormat(const TGlRequest& request) { return request.DepthBits > 24 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH24_STENCIL8; }

}  // namespace

std::unique_ptr<MultisampleFramebuffer> MultisampleFramebuffer::ForRequest(const TGlRequest& request)
{
    // GL_SAMPLES describes the framebuffer bound at this moment, so the window's must be bound
    // here. A request for 4 samples on a window that has 4 ends here.
    if (request.Samples <= Integer(GL_SAMPLES) || !HasFramebufferObjects())
        return nullptr;
    auto gl = std::make_unique<Functions>();
    const int samples = std::min(request.Samples, int(Integer(GL_MAX_SAMPLES)));
    // The cap can remove the gain: 8 requested, a limit of 4 and a window with 4 passes the first
    // test but stops here.
    if (!gl->Loaded() || samples <= Integer(GL_SAMPLES))
        return nullptr;
    const GLenum color = request.SRGB ? GL_SRGB8_ALPHA8 : GL_RGBA8;
    return std::unique_ptr<MultisampleFramebuffer>(
        new MultisampleFramebuffer(std::move(gl), samples, color, DepthFormat(request)));
}

MultisampleFramebuffer::MultisampleFramebuffer(std::unique_ptr<Functions> gl, int samples, GLenum colorFormat,
                                               GLenum depthFormat)
    : gl_(std::move(gl)), samples_(samples), colorFormat_(colorFormat), depthFormat_(depthFormat)
{
    // Only names are made here. Storage waits for the first frame, whose non-empty size always
    // differs from the initial 0 by 0.
    gl_->genFramebuffers(1, &framebuffer_);
    gl_->genRenderbuffers(1, &color_);
    gl_->genRenderbuffers(1, &depth_);
}

MultisampleFramebuffer::~MultisampleFramebuffer()
{
    gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_->deleteFramebuffers(1, &framebuffer_);
    gl_->deleteRenderbuffers(1, &color_);
    gl_->deleteRenderbuffers(1, &depth_);
}

bool MultisampleFramebuffer::MakeStorage(int width, int height)
{
    gl_->bindRenderbuffer(GL_RENDERBUFFER, color_);
    // Colour and depth take the same sample count, without which the framebuffer would not be
    // complete.
    gl_->storageMultisample(GL_RENDERBUFFER, samples_, colorFormat_, width, height);
    gl_->bindRenderbuffer(GL_RENDERBUFFER, depth_);
    gl_->storageMultisample(GL_RENDERBUFFER, samples_, depthFormat_, width, height);
    gl_->bindRenderbuffer(GL_RENDERBUFFER, 0);
    gl_->bindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    gl_->framebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // The size is recorded even when the check below fails, so a refused size is not tried again
    // each frame, only after the size changes.
    width_ = width;
    height_ = height;
    return gl_->checkStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool MultisampleFramebuffer::BindForFrame(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    if (width != width_ || height != height_)
        complete_ = MakeStorage(width, height);
    // An unchanged size reuses the earlier verdict; after a refusal the frame goes straight to the
    // window, without the extra samples.
    gl_->bindFramebuffer(GL_FRAMEBUFFER, complete_ ? framebuffer_ : 0);
    return complete_;
}

// The window's read buffer stays as the form set it; the blit reads the
// framebuffer object's one colour buffer.
void MultisampleFramebuffer::ResolveIntoWindow()
{
    gl_->bindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_->bindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test clips blits too, so a box left on by the form's drawing would cut the
    // copied picture.
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Resolving samples needs source and destination rectangles of equal size. Only colour is
    // copied; the window's depth and stencil stay untouched.
    gl_->blit(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
    // Binds both targets again, so that a read-back before the swap finds the resolved picture in
    // GL_BACK, which a framebuffer object does not have.
    gl_->bindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace orvex
