#include "Orvex.h"

#include "OverlayPass.h"
#include "ScopedValue.h"

#include <algorithm>

namespace orvex {

namespace {

std::string Text(const GLubyte* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

}  // namespace

std::string GlVersionText() { return Text(glGetString(GL_VERSION)); }
std::string GluVersionText() { return Text(gluGetString(GLU_VERSION)); }

TOrvex::TOrvex(TComponent* owner, TFormResource resource)
    : TGlForm(owner, std::move(resource))
{
    RotationTimer = new TTimer(this);
    RotationTimer->SetEnabled(false);
    RotationTimer->SetInterval(10);
    RotationTimer->OnTimer = [this](TObject* sender) { RotationTimerTimer(sender); };
}

void TOrvex::Create()
{
    TGlForm::Create();
    SetCaption("Orvex, OpenGL " + GlVersionText());
}

TOrvex::~TOrvex() { DeleteGlyphTexture(); }

TGlRequest TOrvex::GlRequest() const
{
    TGlRequest request;
    request.ColorBits = 32;
    request.DepthBits = 16;
    return request;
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
    const int width = ViewportLimit(0) > 0 ? std::min(ClientWidth(), ViewportLimit(0)) : ClientWidth();
    const int height = ViewportLimit(1) > 0 ? std::min(ClientHeight(), ViewportLimit(1)) : ClientHeight();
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

void TOrvex::HandleMessage(TMessage& message)
{
    switch (message.Msg) {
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
