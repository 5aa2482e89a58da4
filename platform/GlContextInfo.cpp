// What a context got, read back from GL: the version text, the profile
// mask and the flags, and the framebuffer's bits as GL 3.0 asks for them
// (a core profile has no GL_RED_BITS), or GL 1.1's way before 3.0.
#include "GlSurface.h"
#include "OpenGl.h"

#include <cstdio>

namespace orvex {

namespace {

bool AtLeast(const TGlContextInfo& info, int major, int minor)
{
    return info.MajorVersion > major || (info.MajorVersion == major && info.MinorVersion >= minor);
}

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Reads of names a context lacks leave an error flag each; they are
// cleared so that the form's own glGetError sees none of them.
void ClearErrors()
{
    for (int read = 0; read < 16 && glGetError() != GL_NO_ERROR; ++read) {
    }
}

bool DrawsToBackBuffer()
{
    const GLint buffer = Integer(GL_DRAW_BUFFER);
    return Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0 && (buffer == GL_BACK || buffer == GL_BACK_LEFT);
}

void ReadVersion(TGlContextInfo& info)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!text || std::sscanf(text, "%d.%d", &info.MajorVersion, &info.MinorVersion) != 2)
        info.MajorVersion = info.MinorVersion = 0;
}

void ReadProfileAndFlags(TGlContextInfo& info)
{
    if (AtLeast(info, 3, 2) && (Integer(GL_CONTEXT_PROFILE_MASK) & GL_CONTEXT_CORE_PROFILE_BIT))
        info.Profile = TGlProfile::Core;
    if (AtLeast(info, 3, 0)) {
        const GLint flags = Integer(GL_CONTEXT_FLAGS);
        info.ForwardCompatible = (flags & GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT) != 0;
        info.Debug = (flags & GL_CONTEXT_FLAG_DEBUG_BIT) != 0;
    }
}

// The attachment of the framebuffer bound for drawing: the window's
// buffers (GL_BACK_LEFT, GL_DEPTH, GL_STENCIL) or a framebuffer object's.
void ReadAttachments(TGlContextInfo& info)
{
    const auto attachment = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>(
        GetGlProcAddress("glGetFramebufferAttachmentParameteriv"));
    if (!attachment)
        return;
    const bool windowFramebuffer = Integer(GL_DRAW_FRAMEBUFFER_BINDING) == 0;
    const GLenum color = windowFramebuffer ? (info.DoubleBuffer ? GL_BACK_LEFT : GL_FRONT_LEFT) : GL_COLOR_ATTACHMENT0;
    const GLenum depth = windowFramebuffer ? GL_DEPTH : GL_DEPTH_STENCIL_ATTACHMENT;
    const GLenum stencil = windowFramebuffer ? GL_STENCIL : GL_DEPTH_STENCIL_ATTACHMENT;
    auto read = [&](GLenum point, GLenum name) {
        GLint value = 0;
        attachment(GL_DRAW_FRAMEBUFFER, point, name, &value);
        return value;
    };
    info.ColorBits = read(color, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE) + read(color, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE) +
                     read(color, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
    info.AlphaBits = read(color, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    info.SRGB = read(color, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING) == GL_SRGB;
    info.DepthBits = read(depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    info.StencilBits = read(stencil, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
}

void ReadLegacyBits(TGlContextInfo& info)
{
    info.ColorBits = Integer(GL_RED_BITS) + Integer(GL_GREEN_BITS) + Integer(GL_BLUE_BITS);
    info.AlphaBits = Integer(GL_ALPHA_BITS);
    info.DepthBits = Integer(GL_DEPTH_BITS);
    info.StencilBits = Integer(GL_STENCIL_BITS);
    GLboolean srgb = GL_FALSE;
    glGetBooleanv(GL_FRAMEBUFFER_SRGB_CAPABLE_EXT, &srgb);
    info.SRGB = srgb != GL_FALSE;
}

const char* ProfileName(TGlProfile profile) { return profile == TGlProfile::Core ? "core" : "compatibility"; }

// Colour bits compare a channel at a time: a pixel format descriptor's
// 32 colour bits are three channels of 8.
int ChannelBits(int colorBits) { return colorBits >= 24 ? 8 : colorBits >= 15 ? 5 : colorBits > 0 ? 1 : 0; }

}  // namespace

TGlContextInfo CurrentGlContextInfo()
{
    TGlContextInfo info;
    ReadVersion(info);
    if (info.MajorVersion == 0)
        return info;
    ReadProfileAndFlags(info);
    // An offscreen surface that draws into a back buffer and shows it at
    // the swap (EGL's pbuffer) is double-buffered to the form, though GL
    // does not call it so.
    GLboolean doubleBuffer = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffer);
    info.DoubleBuffer = doubleBuffer != GL_FALSE || DrawsToBackBuffer();
    info.Samples = Integer(GL_SAMPLES);
    if (AtLeast(info, 3, 0))
        ReadAttachments(info);
    else
        ReadLegacyBits(info);
    ClearErrors();
    return info;
}

std::string DescribeGlContext(const TGlContextInfo& info)
{
    char line[160];
    std::snprintf(line, sizeof line, "context: GL %d.%d %s, samples %d, depth %d, stencil %d, srgb %d, debug %d",
                  info.MajorVersion, info.MinorVersion, ProfileName(info.Profile), info.Samples, info.DepthBits,
                  info.StencilBits, info.SRGB ? 1 : 0, info.Debug ? 1 : 0);
    return line;
}

std::string GlRequestShortfall(const TGlRequest& request, const TGlContextInfo& info)
{
    auto shortOf = [](const char* what, int asked, int got) {
        return std::string(what) + ": " + std::to_string(asked) + " asked for, " + std::to_string(got) + " given";
    };
    if (info.MajorVersion < request.MajorVersion ||
        (info.MajorVersion == request.MajorVersion && info.MinorVersion < request.MinorVersion))
        return "GL " + std::to_string(request.MajorVersion) + "." + std::to_string(request.MinorVersion) +
               " asked for, " + std::to_string(info.MajorVersion) + "." + std::to_string(info.MinorVersion) + " given";
    if (request.Profile == TGlProfile::Core && info.Profile != TGlProfile::Core)
        return "the core profile asked for, the compatibility profile given";
    if (request.ForwardCompatible && !info.ForwardCompatible)
        return "a forward-compatible context asked for, none given";
    if (request.Debug && !info.Debug)
        return "a debug context asked for, none given";
    if (info.Samples < request.Samples)
        return shortOf("samples", request.Samples, info.Samples);
    if (ChannelBits(info.ColorBits) < ChannelBits(request.ColorBits))
        return shortOf("colour bits", request.ColorBits, info.ColorBits);
    if (info.AlphaBits < request.AlphaBits)
        return shortOf("alpha bits", request.AlphaBits, info.AlphaBits);
    if (info.DepthBits < request.DepthBits)
        return shortOf("depth bits", request.DepthBits, info.DepthBits);
    if (info.StencilBits < request.StencilBits)
        return shortOf("stencil bits", request.StencilBits, info.StencilBits);
    if (request.SRGB && !info.SRGB)
        return "an sRGB-capable framebuffer asked for, none given";
    if (request.DoubleBuffer && !info.DoubleBuffer)
        return "double buffering asked for, a single buffer given";
    return {};
}

}  // namespace orvex
