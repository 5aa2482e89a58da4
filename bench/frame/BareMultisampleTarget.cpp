/*
 * Gives a program an offscreen framebuffer with several samples a pixel. The constructor fetches
 * the GL entry points, makes the storage and records a refusal if either fails. A frame then goes
 * through BindForFrame, the drawing and ResolveIntoWindow, in that order. The context the target
 * was made in must be current for all of these.
 */
#include "BareMultisampleTarget.h"

DrawnSamples SamplesDrawnNow()
{
    // Both start at 0 because a query that GL refuses leaves them untouched.
    GLint samples = 0;
    GLint framebuffer = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    return {samples, framebuffer != 0};
}

namespace {

// The pointer type is deduced from the member, so the loader's untyped address is cast to the
// signature that member is called with.
template <class Function>
bool LoadOne(Function& function, GlProcLoader load, const char* name)
{
    function = reinterpret_cast<Function>(load(name));
    return function != nullptr;
}

}  // namespace

BareMultisampleTarget::BareMultisampleTarget(GlProcLoader load, int samples, int width, int height)
    : width_(width), height_(height)
{
    if (!Load(load)) {
        refusal_ = "the context has no framebuffer objects (GL 3.0)";
        return;
    }
    genFramebuffers_(1, &framebuffer_);
    genRenderbuffers_(1, &color_);
    genRenderbuffers_(1, &depth_);
    MakeStorage(samples);
    // Checks the framebuffer that MakeStorage leaves bound. The window's is bound again
    // afterwards, so that making a target does not redirect later draws.
    if (checkStatus_(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        refusal_ = "GL refused a complete " + std::to_string(samples) + "-sample framebuffer";
    bindFramebuffer_(GL_FRAMEBUFFER, 0);
}

BareMultisampleTarget::~BareMultisampleTarget()
{
    if (!bindFramebuffer_)
        return;
    bindFramebuffer_(GL_FRAMEBUFFER, 0);
    deleteFramebuffers_(1, &framebuffer_);
    deleteRenderbuffers_(1, &color_);
    deleteRenderbuffers_(1, &depth_);
}

bool BareMultisampleTarget::Load(GlProcLoader load)
{
    return LoadOne(genFramebuffers_, load, "glGenFramebuffers") &&
           LoadOne(deleteFramebuffers_, load, "glDeleteFramebuffers") &&
           LoadOne(bindFramebuffer_, load, "glBindFramebuffer") &&
           LoadOne(genRenderbuffers_, load, "glGenRenderbuffers") &&
           LoadOne(deleteRenderbuffers_, load, "glDeleteRenderbuffers") &&
           LoadOne(bindRenderbuffer_, load, "glBindRenderbuffer") &&
           LoadOne(storageMultisample_, load, "glRenderbufferStorageMultisample") &&
           LoadOne(framebufferRenderbuffer_, load, "glFramebufferRenderbuffer") &&
           LoadOne(checkStatus_, load, "glCheckFramebufferStatus") && LoadOne(blit_, load, "glBlitFramebuffer");
}

// Depth and stencil in one buffer, as the framework's framebuffer holds
// them: both sides write the same storage a sample, and the ratio is the
// framework's cost, not that of another format.
void BareMultisampleTarget::MakeStorage(int samples)
{
    bindRenderbuffer_(GL_RENDERBUFFER, color_);
    storageMultisample_(GL_RENDERBUFFER, samples, GL_RGBA8, width_, height_);
    bindRenderbuffer_(GL_RENDERBUFFER, depth_);
    // The same sample count as the colour: attachments that differ in samples make a framebuffer
    // incomplete.
    storageMultisample_(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width_, height_);
    bindRenderbuffer_(GL_RENDERBUFFER, 0);
    bindFramebuffer_(GL_FRAMEBUFFER, framebuffer_);
    framebufferRenderbuffer_(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    framebufferRenderbuffer_(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void BareMultisampleTarget::BindForFrame() { bindFramebuffer_(GL_FRAMEBUFFER, framebuffer_); }

void BareMultisampleTarget::ResolveIntoWindow()
{
    bindFramebuffer_(GL_READ_FRAMEBUFFER, framebuffer_);
    bindFramebuffer_(GL_DRAW_FRAMEBUFFER, 0);
    // A blit from a multisampled framebuffer merges the samples of each pixel; GL wants both
    // rectangles of equal size for it. Depth stays behind.
    blit_(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bindFramebuffer_(GL_FRAMEBUFFER, 0);
}
