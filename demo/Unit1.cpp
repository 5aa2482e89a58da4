/*
 * Draws a sheared, textured cube under two lights and lets single keys switch GL states and view
 * settings. The constructor hooks up the close and key handlers; Create then sets the view values
 * and loads the textures into GLIds, which DrawTexturedCube binds and FormClose deletes. The
 * texture names belong to the form's own GL context, so loading and deleting both make it current
 * first.
 */
#include "Unit1.h"

#include "Teksturowanie.h"

#include <utility>

using namespace orvex;

TForm1* Form1 = nullptr;

namespace {

TFormResource Form1Resource()
{
    TFormResource resource;
    resource.Left = 193;
    resource.Top = 179;
    resource.Width = 870;
    resource.Height = 500;
    resource.Caption = "Form1";
    resource.KeyPreview = true;
    return resource;
}

const char* const kTextureFiles[3] = {"tekstura1.bmp", "tekstura2.bmp", "tekstura3.bmp"};

struct Vertex {
    GLfloat s, t;
    GLfloat x, y, z;
};

struct Face {
    GLfloat normal[3];
    Vertex vertices[4];
};

}  // namespace

// Starting j at i + 1 visits each pair once; a full loop would swap every pair twice and leave the
// matrix unchanged. For n = 4 the first swap exchanges elements 4 and 1.
float* TransposeMatrix(float* matrix, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            std::swap(matrix[n * j + i], matrix[n * i + j]);
    return matrix;
}

TForm1::TForm1(TComponent* owner) : TOrvex(owner, Form1Resource())
{
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

void TForm1::Create()
{
    TOrvex::Create();
    ObslugaMyszy = true;
    SetKolorTla(0);
    InfoInCaption = false;
    SetMgla(false);
    NieruchomyPokoj = false;
    NieruchomyPokoj_Kolor = 0x00FF0000;
    SetNatezenieSwiatlaOtoczenia(0.5f);
    SwobodneObroty = true;
    SwobodneObrotyWygaszanie = 0.0f;
    StartFreeRotation(-10.0f, 1.0f, 0.0f);
    Teksturowanie = true;
    LoadTextures();
    SetCaption("Orvex, OpenGL " + GlVersionText() + ",   F1 - Pomoc");
}

void TForm1::LoadTextures()
{
    // Without a context of its own no texture can be made, and GLU would read
    // the null answers of the GL: each picture is then dropped like a
    // missing file.
    MakeOwnContextCurrent();
    const bool context = IsCurrent(RenderingContext);
    if (context)
        glGenTextures(3, GLIds);
    for (int i = 0; i < 3; ++i) {
        int width = 0;
        int height = 0;
        std::uint32_t* pixels = LoadTexture(kTextureFiles[i], &width, &height);
        // A picture that failed to load leaves its texture name without an image; GL treats such a
        // texture as incomplete and draws those faces untextured. The pixels are freed here in
        // either case, as GL keeps its own copy.
        if (pixels && context)
            MakeTexture(GLIds[i], width, height, pixels);
        delete[] pixels;
    }
}

void TForm1::MakeTexture(GLuint name, int width, int height, const std::uint32_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void TForm1::DrawScene()
{
    const GLfloat shiny[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat dull[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, shiny);
    glMateriali(GL_FRONT, GL_SHININESS, 100);
    // Separate specular adds the highlight after texturing, so a dark texel does not dim it.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    // Row order as written; GL takes columns.
    GLfloat shear[16] = {
        1.0f, 0.0f, 0.0f, 0.0f,
        0.2f, 1.0f, 0.0f, 0.0f,
        0.0f, 0.4f, 1.0f, 0.0f,
        0.0f, 0.0f, 0.0f, 1.0f,
    };
    // After the transpose, 0.2 sits at index 1 and 0.4 at index 6, which gives y' = y + 0.2x and
    // z' = z + 0.4y: the corner (1, 1, 1) lands on (1, 1.2, 1.4).
    glMultMatrixf(TransposeMatrix(shear, 4));
    glColor4ub(255, 255, 255, 255);
    DrawTexturedCube(1.0f);
    // Puts back the highlight settings so that whatever is drawn next is not shiny.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glMaterialfv(GL_FRONT, GL_SPECULAR, dull);
    glMateriali(GL_FRONT, GL_SHININESS, 0);
}

void TForm1::DrawTexturedCube(float halfEdge)
{
    const GLfloat h = halfEdge;
    // Two faces per texture: back and front, right and left, top and bottom.
    const Face faces[6] = {
        {{0, 0, -1}, {{1, 1, -h, -h, -h}, {1, 0, -h, h, -h}, {0, 0, h, h, -h}, {0, 1, h, -h, -h}}},
        {{0, 0, 1}, {{0, 1, -h, -h, h}, {1, 1, h, -h, h}, {1, 0, h, h, h}, {0, 0, -h, h, h}}},
        {{1, 0, 0}, {{0, 1, h, -h, h}, {0, 0, h, h, h}, {1, 0, h, h, -h}, {1, 1, h, -h, -h}}},
        {{-1, 0, 0}, {{1, 1, -h, -h, h}, {1, 0, -h, h, h}, {0, 0, -h, h, -h}, {0, 1, -h, -h, -h}}},
        {{0, 1, 0}, {{1, 1, -h, h, h}, {1, 0, h, h, h}, {0, 0, h, h, -h}, {0, 1, -h, h, -h}}},
        {{0, -1, 0}, {{1, 1, -h, -h, h}, {1, 0, h, -h, h}, {0, 0, h, -h, -h}, {0, 1, -h, -h, -h}}},
    };
    // Texture k covers faces 2k and 2k + 1, so k = 1 takes entries 2 and 3. The bind comes before
    // glBegin because GL rejects it between glBegin and glEnd.
    for (int k = 0; k < 3; ++k) {
        glBindTexture(GL_TEXTURE_2D, GLIds[k]);
        glBegin(GL_QUADS);
        for (const Face& face : {faces[2 * k], faces[2 * k + 1]}) {
            glNormal3f(face.normal[0], face.normal[1], face.normal[2]);
            for (const Vertex& v : face.vertices) {
                glTexCoord2f(v.s, v.t);
                glVertex3f(v.x, v.y, v.z);
            }
        }
        glEnd();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void TForm1::ShowAbout()
{
    const std::string text = "Orvex 1.1\n"
                             "\n"
                             "OpenGL, wersja " + GlVersionText() + "\n"
                             "GLU, wersja " + GluVersionText() + "\n"
                             "\n"
                             "+/- - Jasność światła otoczenia\n"
                             "strzałki - ruch obiektu\n"
                             "\n"
                             "Q - Animacja\n"
                             "B - Alpha blending\n"
                             "A - Antyaliasing\n"
                             "M - Mgła\n"
                             "N - Nieruchomy pokój\n"
                             "T - Teksturowanie";
    ShowInformationBox(Handle(), text, "TOrvex");
}

void TForm1::SetupLights()
{
    // Lights other than 0 start out with black diffuse and specular colours, so light 1 needs this
    // to show at all and, having no specular, adds no highlight.
    const GLfloat diffuse1[] = {0.5f, 0.5f, 0.5f, 1.0f};
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse1);
    glEnable(GL_LIGHT1);

    // The 1 in the fourth place makes this a point in space, carried through the modelview matrix
    // current at the call. The cutoff is measured from the axis, so 60 opens a cone 120 degrees
    // wide along the default direction, negative z.
    const GLfloat position4[] = {0.0f, -10.0f, 10.0f, 1.0f};
    const GLfloat diffuse4[] = {0.3f, 0.3f, 0.3f, 1.0f};
    const GLfloat specular4[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT4, GL_POSITION, position4);
    glLightfv(GL_LIGHT4, GL_DIFFUSE, diffuse4);
    glLightfv(GL_LIGHT4, GL_SPECULAR, specular4);
    glLightf(GL_LIGHT4, GL_SPOT_CUTOFF, 60.0f);
    glEnable(GL_LIGHT4);
}

// Close may be called straight, not through a message of this window.
void TForm1::FormClose(TObject*, TCloseAction&)
{
    MakeOwnContextCurrent();
    glDeleteTextures(3, GLIds);
}

namespace {

void ToggleCapability(GLenum capability)
{
    if (glIsEnabled(capability))
        glDisable(capability);
    else
        glEnable(capability);
}

void ToggleSmoothing()
{
    const GLenum kinds[] = {GL_POINT_SMOOTH, GL_LINE_SMOOTH, GL_POLYGON_SMOOTH};
    // Point smoothing alone decides the direction, so the three always end up alike: with points
    // off and lines on, one call turns all three on.
    const bool on = glIsEnabled(GL_POINT_SMOOTH);
    for (GLenum kind : kinds) {
        if (on)
            glDisable(kind);
        else
            glEnable(kind);
    }
}

}  // namespace

void TForm1::FormKeyDown(TObject*, std::uint16_t& key, TShiftState shift)
{
    if (shift.Empty()) {
        // Light names are consecutive, so '4' gives GL_LIGHT4, one of the two that SetupLights
        // turns on. Eight is the number of lights that every GL has at least.
        if (key >= '0' && key <= '7')
            ToggleCapability(GL_LIGHT0 + (key - '0'));
        switch (key) {
        case VK_OEM_PLUS:
            SetNatezenieSwiatlaOtoczenia(static_cast<float>(NatezenieSwiatlaOtoczenia() + 0.01));
            break;
        case VK_OEM_MINUS:
            SetNatezenieSwiatlaOtoczenia(static_cast<float>(NatezenieSwiatlaOtoczenia() - 0.01));
            break;
        case 'A':
            ToggleSmoothing();
            break;
        case 'B':
            ToggleCapability(GL_BLEND);
            break;
        case 'M':
            SetMgla(!Mgla());
            break;
        case 'N':
            NieruchomyPokoj = !NieruchomyPokoj;
            break;
        case 'T':
            Teksturowanie = !Teksturowanie;
            break;
        default:
            break;
        }
    }
    // Runs for every key, even one with a modifier held that changed nothing.
    RenderFrame();
}
