/// @file
/// The OpenGL context a form asks for before its window takes a pixel
/// format, and what it got, in the terms of WGL's ARB extensions
/// (wglChoosePixelFormatARB's attributes, wglCreateContextAttribsARB's
/// version, profile and flags).
#pragma once

#include <functional>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Which GL a context offers: every call of its version
/// (WGL_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB), or only those that GL 3.2
/// kept (WGL_CONTEXT_CORE_PROFILE_BIT_ARB).
/// @since 1.3
enum class TGlProfile { Compatibility, Core };

/// A request for a window's pixel format and its context. The defaults are
/// what TOrvex has always asked for: double-buffered RGBA with 24 colour
/// bits and a 16-bit depth buffer, any GL version, the compatibility
/// profile.
/// @since 1.3
struct TGlRequest {
    int ColorBits = 24;    ///< Red, green and blue bits together (WGL_COLOR_BITS_ARB).
    int AlphaBits = 0;     ///< Alpha bits (WGL_ALPHA_BITS_ARB).
    int DepthBits = 16;    ///< Depth buffer bits (WGL_DEPTH_BITS_ARB).
    int StencilBits = 0;   ///< Stencil buffer bits (WGL_STENCIL_BITS_ARB).
    int AccumBits = 0;     ///< Accumulation buffer bits (WGL_ACCUM_BITS_ARB).
    /// Samples a pixel (WGL_SAMPLES_ARB): 0, 2, 4, 8 or 16, GL_MAX_SAMPLES
    /// at most. The frame is drawn into a multisampled framebuffer object
    /// of the client size and resolved into the window before the swap
    /// (GL 3.0): the window formats that GL calls multisampled on
    /// llvmpipe, through GLX, EGL and wine's WGL alike, draw one sample a
    /// pixel.
    int Samples = 0;
    bool SRGB = false;          ///< An sRGB-capable framebuffer (WGL_FRAMEBUFFER_SRGB_CAPABLE_ARB).
    bool DoubleBuffer = true;   ///< A back buffer (WGL_DOUBLE_BUFFER_ARB).
    int MajorVersion = 1;       ///< The least GL version (WGL_CONTEXT_MAJOR_VERSION_ARB).
    int MinorVersion = 1;       ///< (WGL_CONTEXT_MINOR_VERSION_ARB).
    TGlProfile Profile = TGlProfile::Compatibility;  ///< WGL_CONTEXT_PROFILE_MASK_ARB.
    bool ForwardCompatible = false;  ///< WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB: no deprecated calls.
    /// WGL_CONTEXT_DEBUG_BIT_ARB: GL's debug messages (KHR_debug) reach the
    /// form's handler.
    bool Debug = false;
    /// A hard requirement: a context short of any field above is refused
    /// with the reason. Without it the request is a wish: what cannot be
    /// met is met at the nearest weaker level (fewer samples, no sRGB, no
    /// debug context, the version the driver gives).
    bool Required = false;
};

/// What a context got, read back from GL and the window system once it is
/// current.
/// @since 1.3
struct TGlContextInfo {
    int MajorVersion = 0;  ///< From GL_VERSION.
    int MinorVersion = 0;  ///< From GL_VERSION.
    TGlProfile Profile = TGlProfile::Compatibility;  ///< GL_CONTEXT_PROFILE_MASK.
    bool ForwardCompatible = false;  ///< GL_CONTEXT_FLAGS.
    bool Debug = false;              ///< GL_CONTEXT_FLAGS' debug bit.
    /// Samples a pixel of what the frame is drawn into: the window's
    /// (GL_SAMPLES), or the framebuffer object's that stands in for it.
    int Samples = 0;
    /// The samples come from a framebuffer object, not from the window.
    bool SamplesFromFramebuffer = false;
    int ColorBits = 0;    ///< Red, green and blue bits together.
    int AlphaBits = 0;    ///< Alpha bits.
    int DepthBits = 0;    ///< Depth buffer bits.
    int StencilBits = 0;  ///< Stencil buffer bits.
    bool SRGB = false;    ///< The framebuffer can encode sRGB.
    bool DoubleBuffer = false;  ///< GL_DOUBLEBUFFER.
};

/// The one line that tells a context:
/// `context: GL 3.3 core, samples 4, depth 24, stencil 8, srgb 0, debug 1`.
/// @param info What CurrentGlContextInfo or TGlForm::GlContextInfo told.
/// @return The line, without a line break.
/// @since 1.3
std::string DescribeGlContext(const TGlContextInfo& info);

/// Why the context falls short of a request, field by field.
/// @param request What was asked for.
/// @param info What the context got.
/// @return Empty when it meets every field; else the first shortfall, in
///         English.
/// @since 1.3
std::string GlRequestShortfall(const TGlRequest& request, const TGlContextInfo& info);

/// One debug message of GL (KHR_debug, ARB_debug_output), delivered
/// synchronously on the GUI thread, inside the GL call that caused it.
/// @since 1.3
struct TGlDebugMessage {
    unsigned Source = 0;    ///< GL_DEBUG_SOURCE_API and the like.
    unsigned Type = 0;      ///< GL_DEBUG_TYPE_ERROR and the like.
    unsigned Id = 0;        ///< The implementation's number for the message.
    unsigned Severity = 0;  ///< GL_DEBUG_SEVERITY_HIGH and the like.
    std::string Text;       ///< The message itself.
};

/// A form's handler of GL's debug messages.
using TGlDebugHandler = std::function<void(const TGlDebugMessage& message)>;

/// The address of a GL function of the current context's driver, for the
/// calls past OpenGL 1.1 (glCreateShader and the like): through SDL, EGL
/// or wglGetProcAddress, whichever window system runs.
/// @param name The function's name, "glCreateShader".
/// @return Null when the driver has none.
/// @since 1.3
void* GetGlProcAddress(const char* name);

}  // namespace orvex
#pragma GCC visibility pop
