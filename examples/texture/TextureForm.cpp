#include "TextureForm.h"

#include <orvex/Teksturowanie.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

using namespace orvex;

std::string TTextureForm::PictureFile = "tekstura1.bmp";

namespace {

TFormResource TextureResource()
{
    TFormResource resource;
    resource.Left = 120;
    resource.Top = 100;
    resource.Width = 480;
    resource.Height = 480;
    resource.Caption = "Orvex texture";
    return resource;
}

}  // namespace

TTextureForm::TTextureForm(TComponent* owner) : TOrvex(owner, TextureResource()) {}

// Runs before TOrvex's destructor, while the form's context is still there.
TTextureForm::~TTextureForm()
{
    MakeOwnContextCurrent();
    glDeleteTextures(1, &texture_);
}

void TTextureForm::Create()
{
    TOrvex::Create();
    // The camera stands still: only the form's own timer moves the square.
    ObslugaMyszy = false;
    SetKolorTla(0x00201008);
    LoadPicture();

    spinTimer_ = new TTimer(this);
    spinTimer_->SetInterval(20);
    spinTimer_->OnTimer = [this](TObject* sender) { Spin(sender); };
}

void TTextureForm::WndProc(TMessage& message)
{
    TOrvex::WndProc(message);
    if (message.Msg == WM_DROPFILES) {
        OpenPicture(DropFilesOf(message).Files.front());
    } else if (message.Msg == WM_KEYDOWN && message.WParam == 'V' &&
               KeyShiftState() == TShiftState(TShiftState::Ctrl)) {
        std::string path = Clipboard()->AsText();
        // A path copied from a terminal or a file manager often ends a line.
        while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
            path.pop_back();
        if (!path.empty())
            OpenPicture(path);
    }
}

void TTextureForm::OpenPicture(const std::string& file)
{
    PictureFile = file;
    MakeOwnContextCurrent();
    glDeleteTextures(1, &texture_);
    texture_ = 0;
    loaded_ = false;
    LoadPicture();
    RenderFrame();
}

void TTextureForm::LoadPicture()
{
    int width = 0;
    int height = 0;
    std::uint32_t* pixels = LoadTexture(PictureFile, &width, &height);
    // LoadTexture has told the user why; the square stays white.
    if (!pixels)
        return;

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // GL keeps its own copy: the buffer is ours to free.
    delete[] pixels;
    loaded_ = true;

    SetCaption("Orvex texture: " + PictureFile + ", " + std::to_string(width) + " x " + std::to_string(height));
}

bool TTextureForm::WriteThumbnail(const std::string& out, int side)
{
    // LoadTexture has said why the picture was refused.
    if (!loaded_)
        return false;
    // The square as the window first shows it: the spin stays where it
    // starts, whatever ticks are due while the size comes.
    spinTimer_->SetEnabled(false);
    SetClientSize(side, side);
    // The size comes as WM_SIZE, which fits the viewport and projection.
    Application.ProcessMessages();
    std::string reason;
    if (!SaveFrame(out, &reason)) {
        std::fprintf(stderr, "orvex-texture: cannot write %s: %s\n", out.c_str(), reason.c_str());
        return false;
    }
    std::printf("wrote %s\n", out.c_str());
    return true;
}

// One step of the animation: a degree further, and the frame drawn at once,
// as no render loop would draw it.
void TTextureForm::Spin(TObject*)
{
    angle_ = std::fmod(angle_ + 1.0f, 360.0f);
    RenderFrame();
}

void TTextureForm::DrawScene()
{
    // The picture's own colours: no lighting, the texture replaces the colour.
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor3ub(255, 255, 255);

    glPushMatrix();
    glRotatef(angle_, 0.0f, 0.0f, 1.0f);
    // Texture row 0 is the picture's top row: t = 0 goes at the top.
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(-2.0f, -2.0f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(2.0f, -2.0f, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(2.0f, 2.0f, 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(-2.0f, 2.0f, 0.0f);
    glEnd();
    glPopMatrix();
    glPopAttrib();
}
