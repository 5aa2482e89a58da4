#include "FrameTiming.h"
#include "GlForm.h"
#include "MultisampleFramebuffer.h"
#include "OpenGl.h"
#include "ScopedValue.h"

#include "Application.h"

namespace orvex {

void TGlForm::WndProc(TMessage& message)
{
    // The inherited processing runs the form's key and close handlers,
    // which draw and free textures: they must find this form's context.
    MakeOwnContextCurrent();
    // Every key press and wheel step changes the state, in order; the frames
    // they draw may wait for the input queued behind them (RenderFrame).
    const ScopedValue<bool> input(handlingInput_,
                                  handlingInput_ || message.Msg == WM_KEYDOWN || message.Msg == WM_MOUSEWHEEL);
    if (message.Msg == WM_PAINT)
        framePosted_ = false;
    TForm::WndProc(message);
    switch (message.Msg) {
    case WM_SIZE:
    case WM_SIZING:
        SetViewport();
        RenderFrame();
        break;
    case WM_PAINT:
        RenderFrame();
        break;
    case WM_KEYDOWN:
        if (message.WParam == VK_ESCAPE)
            Close();
        break;
    default:
        break;
    }
    HandleMessage(message);
}

void TGlForm::HandleMessage(TMessage&) {}

// A frame asked for by input with more input behind it, or with a paint
// already asked for, comes with that paint. A frame SaveFrame reads back
// is drawn now.
bool TGlForm::FrameCanWait() const
{
    return handlingInput_ && !frameGrab_ && (framePosted_ || Application.InputWaiting());
}

void TGlForm::RenderFrame()
{
    // Before the size is asked for: under a flood of input that would be
    // a round trip to the window system for each key. A frame asked for
    // while one is being drawn (a setter called from the scene or the
    // overlay) is drawn after it.
    if (drawingFrame_ || FrameCanWait()) {
        framePosted_ = true;
        Invalidate();
        return;
    }
    // A surface larger than the context can draw is not touched: the size
    // is being taken back, and its own WM_SIZE draws the next frame.
    if (!ClientSizeWithinLimit())
        return;
    const FrameClock::time_point start = FrameClockNow();
    const ScopedValue<bool> drawing(drawingFrame_, true);
    MakeOwnContextCurrent();
    const bool multisampled = multisample_ && multisample_->BindForFrame(ClientWidth(), ClientHeight());
    DrawFrame();
    if (multisampled)
        multisample_->ResolveIntoWindow();
    glFlush();
    GrabRequestedFrame();
    SwapBuffers(DeviceContext);
    frameTiming_->FrameDone(start, FrameClockNow());
}

}  // namespace orvex
