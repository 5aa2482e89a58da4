#include "Orvex.h"

#include "DrawableLimit.h"
#include "FrameTiming.h"
#include "OverlayPass.h"
#include "ScopedValue.h"

#include <algorithm>

namespace orvex {

namespace {

// A double-buffered RGBA window surface, 32 colour bits, 16-bit depth; no
// alpha, accumulation, stencil or auxiliary buffers.
TPixelFormat FramePixelFormat()
{
    TPixelFormat format;
    format.flags = TPixelFormat::DrawToWindow | TPixelFormat::SupportOpenGL | TPixelFormat::DoubleBuffer;
    format.pixelType = TPixelFormat::Type::Rgba;
    format.colorBits = 32;
    format.depthBits = 16;
    format.layer = TPixelFormat::Layer::Main;
    return format;
}

std::string Text(const GLubyte* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

}  // namespace

std::string GlVersionText() { return Text(glGetString(GL_VERSION)); }
std::string GluVersionText() { return Text(gluGetString(GLU_VERSION)); }

TOrvex::TOrvex(TComponent* owner, TFormResource resource)
    : TForm(owner, std::move(resource)), frameTiming_(std::make_unique<FrameTiming>())
{
    RotationTimer = new TTimer(this);
    RotationTimer->SetEnabled(false);
    RotationTimer->SetInterval(10);
    RotationTimer->OnTimer = [this](TObject* sender) { RotationTimerTimer(sender); };
}

void TOrvex::Create()
{
    DeviceContext = GetDC(Handle());
    if (!SetupPixelFormat(DeviceContext))
        ShowMessage("Nie udało się ustalić formatu pikseli");
    RenderingContext = CreateContext(DeviceContext);
    if (!RenderingContext)
        ShowMessage("Nie udało się pobrać uchwytu kontekstu grafiki");
    contextMadeCurrent_ = MakeCurrent(DeviceContext, RenderingContext);
    if (!contextMadeCurrent_)
        ShowMessage("Inicjacja grafiki OpenGL nie powiodła się");
    else {
        LimitClientSizeToContext();
        if (FVSync)
            SetSwapInterval(DeviceContext, 1);
    }
    SetViewport();
    SetCaption("Orvex, OpenGL " + GlVersionText());
}

TOrvex::~TOrvex()
{
    DeleteGlyphTexture();
    MakeCurrent(nullptr, nullptr);
    DeleteContext(RenderingContext);
    // A form that never got its window has none to create now.
    ReleaseDC(HandleAllocated() ? Handle() : nullptr, DeviceContext);
    if (ApplicationAlive())
        Application.PostQuitMessage(0);
}

bool TOrvex::SetupPixelFormat(HDC dc)
{
    const TPixelFormat request = FramePixelFormat();
    const int index = ChoosePixelFormat(dc, request);
    if (index == 0)
        return false;
    return SetPixelFormat(dc, index, request);
}

void TOrvex::SetVSync(bool on)
{
    FVSync = on;
    MakeOwnContextCurrent();
    SetSwapInterval(DeviceContext, on ? 1 : 0);
}

void TOrvex::MakeOwnContextCurrent() const
{
    if (contextMadeCurrent_ && !IsCurrent(RenderingContext))
        MakeCurrent(DeviceContext, RenderingContext);
}

// Whatever size the window is given, the surface is never larger than the
// context can draw: the form keeps its client area within that.
void TOrvex::LimitClientSizeToContext()
{
    const DrawableLimit limit = CurrentDrawableLimit();
    viewportLimit_[0] = limit.width;
    viewportLimit_[1] = limit.height;
    LimitClientSize(limit.width, limit.height);
}

void TOrvex::SetViewport()
{
    // In the overlay the viewport and matrices are the overlay's, put back
    // after it: the form's are set once they are back.
    if (overlay_) {
        overlay_->viewportAsked = true;
        return;
    }
    MakeOwnContextCurrent();
    // The viewport stays within the context's limit (GL_MAX_VIEWPORT_DIMS
    // among it) even while a larger size has not yet been taken back.
    const int width = viewportLimit_[0] > 0 ? std::min(ClientWidth(), viewportLimit_[0]) : ClientWidth();
    const int height = viewportLimit_[1] > 0 ? std::min(ClientHeight(), viewportLimit_[1]) : ClientHeight();
    // A client area without width or height has no aspect: the previous
    // projection stays.
    if (width > 0 && height > 0) {
        glViewport(0, 0, width, height);
        glScissor(0, 0, width, height);
        glEnable(GL_SCISSOR_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const float aspect = static_cast<float>(static_cast<double>(height) / width);
        glFrustum(-0.1, 0.1, -0.1 * aspect, 0.1 * aspect, 0.3, 100.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_DEPTH_TEST);
    InitLighting();
}

void TOrvex::ToggleFullScreen()
{
    FullScreen = !FullScreen;
    if (FullScreen)
        ShowMaximized();
    else
        Restore();
    SetViewport();
}

void TOrvex::WndProc(TMessage& message)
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
        HandleKey(message.WParam);
        break;
    case WM_SYSCOMMAND:
        HandleSystemCommand(message.WParam);
        break;
    default:
        break;
    }
    if (ObslugaMyszy)
        HandleMouse(message);
}

void TOrvex::HandleKey(WPARAM key)
{
    switch (key) {
    case VK_RETURN:
        ToggleFullScreen();
        break;
    case VK_ESCAPE:
        Close();
        break;
    case VK_F1:
        ShowAbout();
        break;
    default:
        break;
    }
}

void TOrvex::HandleSystemCommand(WPARAM command)
{
    switch (command & 0xFFF0) {
    case SC_MAXIMIZE:
        FullScreen = true;
        break;
    case SC_RESTORE:
        FullScreen = false;
        break;
    default:
        break;
    }
}

void TOrvex::ShowAbout()
{
    ShowInformationBox(Handle(),
                       "Orvex 1.1\n\nOpenGL, wersja " + GlVersionText() + "\nGLU, wersja " + GluVersionText(),
                       "TOrvex");
}

void TOrvex::SetupLights() {}

}  // namespace orvex
