/// @file
/// TGlForm: a form whose whole client area is an OpenGL surface of the
/// context it asks for, any version and profile. It owns the context, the
/// debug messages, the frame's timing, SaveFrame and multisampling; the
/// derived form draws the whole frame. TOrvex is one, with its
/// fixed-function frame; a core-profile form derives from TGlForm itself.
///
/// Threads: every member, on the GUI thread only, where the form's context
/// is current.
#pragma once

#include "Form.h"
#include "GlRequest.h"
#include "GlSurface.h"
#include "Messages.h"

#include <cstdint>
#include <memory>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct FrameImage;
class CoreTextLine;
class FrameTiming;
class MultisampleFramebuffer;

/// A form whose client area is an OpenGL surface of the context GlRequest
/// asks for.
///
/// Its life: TApplication::CreateForm constructs it and calls Create(),
/// which sets the pixel format and makes the context current; every paint
/// and resize draws a frame through RenderFrame, which calls DrawFrame.
/// There is no render loop: a frame is drawn when something changed.
/// @since 1.3
class TGlForm : public TForm {
public:
    /// The window and the context come in Create().
    /// @param owner The component that frees the form.
    /// @param resource Position, size, caption and key preview of the window.
    /// @since 1.3
    explicit TGlForm(TComponent* owner, TFormResource resource = {});
    /// Releases the rendering and device contexts.
    ~TGlForm() override;

    /// Sets the pixel format and creates the context of GlRequest(), makes
    /// it current, turns GL's debug messages to OnGlDebugMessage in a debug
    /// context, and fits the viewport (SetViewport). A request the context
    /// falls short of is refused when it is a hard one (TGlRequest::
    /// Required): the form then has no context, and GlRefusal tells why.
    /// Each failed step is reported once in a box. A derived form calls it
    /// first in its own Create().
    /// @since 1.3
    void Create() override;
    /// Runs TForm::WndProc first, then draws a frame on a paint or a size
    /// and closes on Esc. An override calls it first.
    /// @param message The message of the window.
    /// @since 1.3
    void WndProc(TMessage& message) override;

    /// The context the form asks for; read once, by Create(), before the
    /// window takes its pixel format. Here the default TGlRequest.
    /// @return The request.
    /// @since 1.3
    virtual TGlRequest GlRequest() const;
    /// Renders and presents one frame: DrawFrame into the window's back
    /// buffer, or into the multisampled framebuffer object that stands in
    /// for it, resolved into the window before the swap. A frame asked for
    /// by a key or a wheel step with more input queued behind it is left
    /// to a paint (TForm::Invalidate): a flood of keys then changes the
    /// state key by key, in order, and is drawn once, when the queue is
    /// empty. Called while a frame is being drawn (from DrawFrame, or a
    /// setter called there), it likewise asks for a paint, whose frame
    /// follows this one.
    /// @since 1.3
    virtual void RenderFrame();
    /// The derived form's whole frame, the clear included.
    /// @since 1.3
    virtual void DrawFrame() = 0;
    /// Fits the viewport to the client area; runs from Create() and on
    /// every resize.
    /// @since 1.3
    virtual void SetViewport();

    /// What the context got, read back from GL and the window system once
    /// Create() made it current.
    /// @return All zero when the form has no context.
    /// @since 1.3
    const TGlContextInfo& GlContextInfo() const { return contextInfo_; }
    /// Why a hard request was refused.
    /// @return The reason, in English; empty when the form has its context.
    /// @since 1.3
    const std::string& GlRefusal() const { return refusal_; }
    /// Receives GL's debug messages in a debug context (TGlRequest::Debug),
    /// synchronously, on the GUI thread, inside the GL call that caused
    /// the message. What it throws is dropped with a line on stderr: it
    /// cannot pass through GL.
    TGlDebugHandler OnGlDebugMessage;

    /// Draws a frame and writes it to a picture file as it was drawn, before
    /// the swap (a multisampled frame resolved, as the window shows it), in
    /// the format the path's extension names in any letter case: PNG
    /// (".png"), BMP (".bmp"), TGA (".tga", run-length encoded) or JPEG
    /// (".jpg", ".jpeg", ".jpe", quality 95). The file is written beside the
    /// path under a hidden temporary name no longer than the path's own, and
    /// renamed over it once it is whole, written, flushed and closed, so an
    /// existing file stays as it was when the save fails (a close that fails
    /// among it), and every name and path the system takes will do.
    /// A frame drawn without a request reads nothing back.
    /// @param path the file to write, in UTF-8 (on Windows a name that is
    ///        not UTF-8 is refused; on Linux a name is the bytes the system
    ///        takes); an extension other than those is refused
    /// @param reason when not null, receives why the frame was not saved,
    ///        in English
    /// @return false when no frame could be read (no context, a client
    ///         area without size), the extension names no format written
    ///         here, or the file could not be written in full; also when
    ///         called while a frame is being drawn (from DrawFrame: a
    ///         TOrvex's DrawScene or DrawOverlay), whose picture is not done
    ///         yet
    /// @since 1.3
    bool SaveFrame(const std::string& path, std::string* reason = nullptr);
    /// Makes this form's context the one GL calls go to, when another form's
    /// is current; with a single form it finds its own current and does
    /// nothing. Every entry point of the framework that calls GL runs it
    /// first; a derived form runs it before GL work of its own outside the
    /// framework's hooks (textures made or deleted on its own events).
    /// @since 1.3
    void MakeOwnContextCurrent() const;
    /// Chooses and sets the pixel format of GlRequest(); Create() calls it.
    /// @param dc The window's device context.
    /// @return False when no format fits or it cannot be set.
    /// @since 1.3
    bool SetupPixelFormat(HDC dc);

    /// How long the last frame took, from the start of RenderFrame to the
    /// end of its swap.
    /// @return Milliseconds; 0 before the first frame.
    /// @since 1.3
    double FrameTime() const;
    /// How many frames finished during the last second, up to now.
    /// @return The number of frames.
    /// @since 1.3
    int FramesPerSecond() const;

    /// @name Text in the built-in font, for a context of GL 3.3 or later
    /// The font and the measures of TOrvex's DrawTextLine, drawn by a GLSL
    /// 330 program of the form's own from a vertex buffer and a texture of
    /// the font's atlas, so that a core-profile form shows text. TOrvex
    /// hides these with its own, which draw with OpenGL 1.1 calls in its
    /// overlay; a TOrvex's text is drawn by those.
    //@{
    /// Draws one line of text over what the frame holds, in window pixels,
    /// blended, with depth, stencil and scissor testing and culling off
    /// for it. Call it from DrawFrame, after the scene. What it changes is
    /// put back: the program, the vertex array, the array buffer, the active
    /// texture, unit 0's 2D texture and sampler, the viewport, the blending
    /// (switch, functions, equations), those switches and the unpack
    /// alignment. The program and its objects are made by the first call;
    /// where the context cannot run a GLSL 330 program (before GL 3.3) it
    /// draws nothing, says why once on stderr, and returns the end all the
    /// same.
    /// @param x The line's left edge, in pixels from the client area's left.
    /// @param y The line's top, in pixels from the client area's top.
    /// @param text UTF-8; ill-formed bytes and characters the font lacks
    ///          show as the replacement character.
    /// @param color The text's colour, 0x00BBGGRR; the top byte is ignored.
    /// @return The x just past the line, where more text would go on.
    /// @since 1.3
    int DrawTextLine(int x, int y, const std::string& text, std::uint32_t color);
    /// How wide DrawTextLine draws a text.
    /// @param text UTF-8, read as DrawTextLine reads it.
    /// @return The distance in pixels from x to the x DrawTextLine returns.
    /// @since 1.3
    int TextWidth(const std::string& text) const;
    /// The height of a line of text.
    /// @return The distance in pixels from one line's top to the next one's.
    /// @since 1.3
    int TextLineHeight() const;
    //@}

    /// @return True when each swap waits for the vertical blank.
    /// @since 1.3
    bool VSync() const { return FVSync; }
    /// Makes each swap wait for the vertical blank (swap interval 1), or
    /// not (0, the default: frames are drawn inside the message handlers,
    /// and a swap that waits holds the next message back). With it on,
    /// pointer moves that come while a swap waits are merged into one, so
    /// a fast drag still follows the pointer, and the rotation timer still
    /// ticks. Where the driver has no swap control it has no effect
    /// (GetSwapInterval on DeviceContext tells).
    /// @param on True to wait for the vertical blank.
    /// @since 1.3
    void SetVSync(bool on);

    /// The window's device context, from Create() on.
    HDC DeviceContext = nullptr;
    /// The form's GL context, current from Create() to the destructor.
    HGLRC RenderingContext = nullptr;

protected:
    /// A message of the window after the frame's own handling, while a key
    /// press or wheel step is still the input being handled; TOrvex acts
    /// on its keys and the mouse here.
    /// @param message The message of the window.
    /// @since 1.3
    virtual void HandleMessage(TMessage& message);
    /// The largest viewport the context draws.
    /// @param side 0 for the width, 1 for the height.
    /// @return Pixels; 0: none known.
    /// @since 1.3
    int ViewportLimit(int side) const { return viewportLimit_[side]; }

private:
    bool FVSync = false;
    bool contextMadeCurrent_ = false;
    int viewportLimit_[2] = {0, 0};
    FrameImage* frameGrab_ = nullptr;
    // RenderFrame is drawing a frame: DrawFrame (the scene, the overlay) runs.
    bool drawingFrame_ = false;
    bool handlingInput_ = false;
    bool framePosted_ = false;
    std::unique_ptr<FrameTiming> frameTiming_;
    std::unique_ptr<MultisampleFramebuffer> multisample_;
    std::unique_ptr<CoreTextLine> coreText_;
    TGlContextInfo contextInfo_;
    std::string refusal_;

    bool FrameCanWait() const;
    void LimitClientSizeToContext();
    void SetUpContext(const TGlRequest& request);
    void RefuseContext(const std::string& reason);
    void SetUpMultisampling(const TGlRequest& request);
    void StartDebugOutput();
    bool SaveFrameOrExplain(const std::string& path, std::string& reason);
    void GrabRequestedFrame();
};

}  // namespace orvex
#pragma GCC visibility pop
