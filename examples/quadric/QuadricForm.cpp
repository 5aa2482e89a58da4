/*
 * Shows one GLU quadric object as a sphere, a cylinder or a disk. The key handler changes shape_,
 * wireframe_ or grid_ and then draws a frame; DrawScene reads the shape and grid fields afresh,
 * while the line style is kept in the quadric itself. Create has to make the quadric before a
 * shape can appear, and the destructor frees it.
 */
#include "QuadricForm.h"

using namespace orvex;

namespace {

TFormResource QuadricResource()
{
    TFormResource resource;
    resource.Left = 120;
    resource.Top = 100;
    resource.Width = 640;
    resource.Height = 480;
    resource.Caption = "Orvex quadric";
    // The form sees the keys first, then the framework (Esc, Enter, F1).
    resource.KeyPreview = true;
    return resource;
}

// The names stand in the order of the Shape enumerators, whose values index them unchecked: a new
// shape needs its name at the same place.
const char* ShapeName(int shape)
{
    static const char* const names[] = {"sphere", "cylinder", "disk"};
    return names[shape];
}

}  // namespace

TQuadricForm::TQuadricForm(TComponent* owner) : TOrvex(owner, QuadricResource())
{
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
}

TQuadricForm::~TQuadricForm() { gluDeleteQuadric(quadric_); }

void TQuadricForm::Create()
{
    TOrvex::Create();
    // Made before the background is set, as that call already draws a frame and DrawShape draws
    // nothing without a quadric.
    quadric_ = gluNewQuadric();
    gluQuadricNormals(quadric_, GLU_SMOOTH);
    // A dark blue background; setting it draws a frame at once.
    SetKolorTla(0x00402010);
    StartFreeRotation(2.0f, 1.0f, 0.0f);
    ShowShapeInCaption();
}

void TQuadricForm::DrawScene()
{
    if (grid_)
        DrawGrid();
    // Set after the grid, which leaves its own grey as the current colour.
    glColor3ub(230, 120, 30);
    DrawShape();
}

void TQuadricForm::DrawShape()
{
    if (!quadric_)
        return;
    switch (shape_) {
    case Shape::Sphere:
        gluSphere(quadric_, 1.6, 32, 24);
        break;
    case Shape::Cylinder:
        glPushMatrix();
        // gluCylinder builds from z = 0 up to its height of 3, so half of that back centres it on
        // the origin.
        glTranslatef(0.0f, 0.0f, -1.5f);
        gluCylinder(quadric_, 1.5, 0.8, 3.0, 32, 8);
        glPopMatrix();
        break;
    case Shape::Disk:
        gluDisk(quadric_, 0.7, 2.0, 32, 4);
        break;
    }
}

// Unlit grey lines on the plane below the shape, one unit apart.
void TQuadricForm::DrawGrid()
{
    glDisable(GL_LIGHTING);
    glColor3ub(120, 120, 120);
    glBegin(GL_LINES);
    for (int i = -5; i <= 5; ++i) {
        glVertex3f(static_cast<float>(i), -2.5f, -5.0f);
        glVertex3f(static_cast<float>(i), -2.5f, 5.0f);
        glVertex3f(-5.0f, -2.5f, static_cast<float>(i));
        glVertex3f(5.0f, -2.5f, static_cast<float>(i));
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

// A white light above and behind the viewer, fixed to the eye: placed with
// the identity matrix, whatever the camera's last frame left on it.
void TQuadricForm::SetupLights()
{
    // The last value, 0, makes this a direction and not a point: the light falls at the same angle
    // everywhere.
    const GLfloat position[] = {2.0f, 4.0f, 5.0f, 0.0f};
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    glEnable(GL_LIGHT0);
}

void TQuadricForm::ShowAbout()
{
    ShowInformationBox(Handle(),
                       "Orvex quadric\n\nSpace - next shape\nW - lines or surfaces\nG - grid\n"
                       "Enter - maximise\nEsc - close\n\nOpenGL " + GlVersionText(),
                       "About");
}

void TQuadricForm::FormKeyDown(TObject*, std::uint16_t& key, TShiftState shift)
{
    // With a modifier held the key is left alone, so Ctrl+G does not switch the grid.
    if (!shift.Empty())
        return;
    switch (key) {
    case VK_SPACE:
        NextShape();
        break;
    case 'W':
        ToggleWireframe();
        break;
    case 'G':
        grid_ = !grid_;
        break;
    default:
        return;
    }
    RenderFrame();
}

void TQuadricForm::NextShape()
{
    // Wraps from the last shape to the first: disk is 2, and (2 + 1) % 3 gives 0, the sphere. The
    // 3 must match the number of shapes.
    shape_ = static_cast<Shape>((static_cast<int>(shape_) + 1) % 3);
    ShowShapeInCaption();
}

void TQuadricForm::ToggleWireframe()
{
    wireframe_ = !wireframe_;
    // The quadric remembers its style, so one call serves the shapes picked later too.
    if (quadric_)
        gluQuadricDrawStyle(quadric_, wireframe_ ? GLU_LINE : GLU_FILL);
}

void TQuadricForm::ShowShapeInCaption()
{
    SetCaption(std::string("Orvex quadric: ") + ShapeName(static_cast<int>(shape_)) + ",   F1 - keys");
}
