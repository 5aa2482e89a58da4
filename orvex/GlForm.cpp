/*
 * Ties a form's life to that of its GL context. Create takes the device context, sets the pixel
 * format, makes the context and makes it current; SetUpContext then measures what was obtained,
 * refuses it or applies the debug, size and vsync settings. contextMadeCurrent_ records whether
 * there is a usable context, and MakeOwnContextCurrent does nothing without it. The frame figures
 * come from the shared FrameTiming object.
 */
#include "GlForm.h"

#include "Application.h"
#include "Dialogs.h"
#include "DrawableLimit.h"
#include "FrameTiming.h"
#include "CoreTextLine.h"
#include "MultisampleFramebuffer.h"
#include "OpenGl.h"

#include <chrono>

namespace orvex {

TGlForm::TGlForm(TComponent* owner, TFormResource resource)
    : TForm(owner, std::move(resource)), frameTiming_(std::make_unique<FrameTiming>())
{
}

TGlForm::~TGlForm()
{
    // These objects free GL names when they are destroyed, so they must go while the form's own
    // context still exists and is current.
    if (multisample_ || coreText_) {
        MakeOwnContextCurrent();
        multisample_.reset();
        coreText_.reset();
    }
    MakeCurrent(nullptr, nullptr);
    DeleteContext(RenderingContext);
    // A form that never got its window has none to create now.
    ReleaseDC(HandleAllocated() ? Handle() : nullptr, DeviceContext);
    if (ApplicationAlive())
        Application.PostQuitMessage(0);
}

TGlRequest TGlForm::GlRequest() const { return TGlRequest{}; }

// The order is fixed: a context can only be created for a device context whose pixel format is
// already set.
void TGlForm::Create()
{
    const TGlRequest request = GlRequest();
    DeviceContext = GetDC(Handle());
    if (!SetupPixelFormat(DeviceContext))
        ShowMessage("Nie udało się ustalić formatu pikseli");
    RenderingContext = CreateContext(DeviceContext, request);
    if (!RenderingContext)
        ShowMessage("Nie udało się pobrać uchwytu kontekstu grafiki");
    contextMadeCurrent_ = MakeCurrent(DeviceContext, RenderingContext);
    if (!contextMadeCurrent_)
        ShowMessage("Inicjacja grafiki OpenGL nie powiodła się");
    else
        SetUpContext(request);
    SetViewport();
}

void TGlForm::SetUpContext(const TGlRequest& request)
{
    // Comes first because it fills contextInfo_, which the shortfall check and the debug test
    // read.
    SetUpMultisampling(request);
    const std::string shortfall = GlRequestShortfall(request, contextInfo_);
    // A shortfall counts only when the request is marked Required; otherwise the form carries on
    // with the context it got.
    if (request.Required && !shortfall.empty()) {
        RefuseContext(shortfall);
        return;
    }
    if (contextInfo_.Debug)
        StartDebugOutput();
    LimitClientSizeToContext();
    if (FVSync)
        SetSwapInterval(DeviceContext, 1);
}

// What the frame is drawn into is read back with the framebuffer object
// bound that stands in for the window, where there is one; whether the
// window has a back buffer, from the window's own.
void TGlForm::SetUpMultisampling(const TGlRequest& request)
{
    contextInfo_ = CurrentGlContextInfo();
    multisample_ = MultisampleFramebuffer::ForRequest(request);
    // Without a framebuffer object, or when it cannot be bound, contextInfo_ keeps the window's
    // own figures.
    if (!multisample_ || !multisample_->BindForFrame(ClientWidth(), ClientHeight()))
        return;
    const TGlContextInfo drawn = CurrentGlContextInfo();
    multisample_->ResolveIntoWindow();
    contextInfo_.Samples = drawn.Samples;
    contextInfo_.SamplesFromFramebuffer = true;
    contextInfo_.ColorBits = drawn.ColorBits;
    contextInfo_.AlphaBits = drawn.AlphaBits;
    contextInfo_.DepthBits = drawn.DepthBits;
    contextInfo_.StencilBits = drawn.StencilBits;
    contextInfo_.SRGB = drawn.SRGB;
}

// The framebuffer is released while its context is still current. Clearing the handle and the flag
// keeps later calls from making the deleted context current again.
void TGlForm::RefuseContext(const std::string& reason)
{
    refusal_ = "the context falls short of the request: " + reason;
    ShowMessage("Inicjacja grafiki OpenGL nie powiodła się\n\n" + refusal_);
    multisample_.reset();
    MakeCurrent(nullptr, nullptr);
    DeleteContext(RenderingContext);
    RenderingContext = nullptr;
    contextMadeCurrent_ = false;
    contextInfo_ = TGlContextInfo{};
}

bool TGlForm::SetupPixelFormat(HDC dc)
{
    const TGlRequest request = GlRequest();
    const int index = ChoosePixelFormat(dc, request);
    if (index == 0)
        return false;
    return SetPixelFormat(dc, index, request);
}

void TGlForm::SetVSync(bool on)
{
    FVSync = on;
    MakeOwnContextCurrent();
    SetSwapInterval(DeviceContext, on ? 1 : 0);
}

// Skips the switch when the context is already current, so it is cheap to call before any GL work.
void TGlForm::MakeOwnContextCurrent() const
{
    if (contextMadeCurrent_ && !IsCurrent(RenderingContext))
        MakeCurrent(DeviceContext, RenderingContext);
}

// Whatever size the window is given, the surface is never larger than the
// context can draw: the form keeps its client area within that.
void TGlForm::LimitClientSizeToContext()
{
    // Reads the limits of the current context, so it must run after MakeCurrent has succeeded. A
    // limit of 0 means that the context gave none.
    const DrawableLimit limit = CurrentDrawableLimit();
    viewportLimit_[0] = limit.width;
    viewportLimit_[1] = limit.height;
    LimitClientSize(limit.width, limit.height);
}

void TGlForm::SetViewport()
{
    MakeOwnContextCurrent();
    const int width = ClientWidth();
    const int height = ClientHeight();
    // An empty client area leaves the previous viewport in place.
    if (width > 0 && height > 0)
        glViewport(0, 0, width, height);
}

// In milliseconds with the fraction kept, so 16,500 microseconds give 16.5; 0 before the first
// frame is done.
double TGlForm::FrameTime() const
{
    return std::chrono::duration<double, std::milli>(frameTiming_->LastFrame()).count();
}

// Counted at the moment of the call, so it falls to 0 once no frame has finished for a second.
int TGlForm::FramesPerSecond() const { return frameTiming_->FramesInSecondBefore(FrameClockNow()); }

}  // namespace orvex
