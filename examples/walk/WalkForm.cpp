/*
 * Keeps a walker's eye as a floor position and two angles, and draws a small scene from it. Raw
 * mouse movement changes the angles through Turn. Step turns the elapsed clock time and the held
 * keys into a new position and then renders, so DrawScene builds its view from fields already
 * brought up to date. The scene is drawn in immediate mode from constants kept here.
 */
#include "WalkForm.h"

#include <orvex/Keyboard.h>

#include <algorithm>
#include <cmath>

using namespace orvex;

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kWalkSpeed = 4.0f;       // units a second
constexpr float kDegreesPerPixel = 0.15f;
constexpr float kPi = 3.14159265f;

TFormResource WalkResource()
{
    TFormResource resource;
    resource.Left = 120;
    resource.Top = 100;
    resource.Width = 640;
    resource.Height = 480;
    resource.Caption = "Orvex walk";
    // The form sees Esc first: the first one gives the cursor back.
    resource.KeyPreview = true;
    return resource;
}

struct Box {
    float x, z, size;
    unsigned char r, g, b;
};

const Box kBoxes[] = {
    {-3.0f, 0.0f, 1.0f, 200, 60, 40},  {3.0f, -2.0f, 1.5f, 40, 160, 60}, {0.0f, -6.0f, 2.0f, 50, 80, 200},
    {-6.0f, -8.0f, 1.2f, 210, 180, 40}, {6.0f, 4.0f, 0.8f, 160, 60, 180},
};

// A box standing on the floor, each side a shade of its colour.
void DrawBox(const Box& box)
{
    const float h = box.size / 2;
    // x and z are the centre of the base: a box at x 3, z -2 with size 1.5 spans x 2.25 to 3.75, z
    // -2.75 to -1.25 and y 0 to 1.5.
    const float x0 = box.x - h, x1 = box.x + h, z0 = box.z - h, z1 = box.z + h, y1 = box.size;
    const float faces[6][4][3] = {
        {{x0, 0, z1}, {x1, 0, z1}, {x1, y1, z1}, {x0, y1, z1}}, {{x1, 0, z0}, {x0, 0, z0}, {x0, y1, z0}, {x1, y1, z0}},
        {{x0, 0, z0}, {x0, 0, z1}, {x0, y1, z1}, {x0, y1, z0}}, {{x1, 0, z1}, {x1, 0, z0}, {x1, y1, z0}, {x1, y1, z1}},
        {{x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}, {x0, y1, z0}}, {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}},
    };
    // In the order of faces: +Z, -Z, -X, +X, top, bottom. With lighting off, these factors alone
    // tell the sides apart.
    const float shades[6] = {1.0f, 0.6f, 0.75f, 0.85f, 0.95f, 0.4f};
    glBegin(GL_QUADS);
    for (int face = 0; face < 6; ++face) {
        glColor3f(box.r / 255.0f * shades[face], box.g / 255.0f * shades[face], box.b / 255.0f * shades[face]);
        for (const auto& corner : faces[face])
            glVertex3fv(corner);
    }
    glEnd();
}

}  // namespace

TWalkForm::TWalkForm(TComponent* owner) : TOrvex(owner, WalkResource())
{
    // The view is the walker's own: no drag turns or moves the scene.
    ObslugaMyszy = false;
    OnKeyDown = [this](TObject* sender, std::uint16_t& key, TShiftState shift) { FormKeyDown(sender, key, shift); };
    OnRawMouseMove = [this](TObject*, int dx, int dy) { Turn(dx, dy); };
}

void TWalkForm::Create()
{
    TOrvex::Create();
    SetKolorTla(0x00704830);
    SetCursorMode(TCursorMode::cmCaptured);
    // The first Step measures from here, not from the clock's zero point.
    last_ = TTimer::Clock::now();
}

void TWalkForm::WndProc(TMessage& message)
{
    TOrvex::WndProc(message);
    if (message.Msg == WM_LBUTTONDOWN)
        SetCursorMode(TCursorMode::cmCaptured);
}

void TWalkForm::FormKeyDown(TObject*, std::uint16_t& key, TShiftState)
{
    if (key == VK_ESCAPE && CursorMode() == TCursorMode::cmCaptured) {
        SetCursorMode(TCursorMode::cmNormal);
        // Zero marks the key as handled; with the cursor already free, Esc passes on unchanged.
        key = 0;
    }
}

void TWalkForm::Turn(int dx, int dy)
{
    yaw_ += dx * kDegreesPerPixel;
    // Downward movement lowers the pitch, and the limit stops the view short of straight up or
    // down. 100 pixels turn 15 degrees.
    pitch_ = std::clamp(pitch_ - dy * kDegreesPerPixel, -85.0f, 85.0f);
}

// Forward is where the eye looks, flattened onto the floor.
void TWalkForm::Walk(float seconds)
{
    // Opposite keys held together cancel out.
    const float ahead = (KeyHeld('W') ? 1.0f : 0.0f) - (KeyHeld('S') ? 1.0f : 0.0f);
    const float aside = (KeyHeld('D') ? 1.0f : 0.0f) - (KeyHeld('A') ? 1.0f : 0.0f);
    const float yaw = yaw_ * kPi / 180.0f;
    const float step = kWalkSpeed * seconds;
    // At yaw 0, W lowers z and D raises x; at yaw 90, W raises x and D raises z.
    x_ += step * (ahead * std::sin(yaw) + aside * std::cos(yaw));
    z_ += step * (-ahead * std::cos(yaw) + aside * std::sin(yaw));
}

void TWalkForm::Step()
{
    const TTimer::Clock::time_point now = TTimer::Clock::now();
    // A long pause (a moved window, a box) is no long walk.
    const float seconds = std::min(std::chrono::duration<float>(now - last_).count(), 0.1f);
    last_ = now;
    // With the time capped at 0.1 s, one key moves at most 0.4 units a step.
    Walk(seconds);
    RenderFrame();
}

void TWalkForm::DrawScene()
{
    // The framework's orbit camera is replaced by the walker's eye.
    glLoadIdentity();
    // The inverse of the eye's placement: vertices are moved first, then turned by yaw, then by
    // pitch, so pitch tilts about the viewer's own sideways axis.
    glRotatef(-pitch_, 1.0f, 0.0f, 0.0f);
    glRotatef(yaw_, 0.0f, 1.0f, 0.0f);
    glTranslatef(-x_, -kEyeHeight, -z_);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    DrawFloor();
    DrawBoxes();
    glEnable(GL_LIGHTING);
}

// Grey lines a unit apart over a dark green floor.
void TWalkForm::DrawFloor()
{
    glColor3ub(40, 70, 40);
    glBegin(GL_QUADS);
    // Slightly below y = 0, so that the grid lines don't fight the floor for depth.
    glVertex3f(-20.0f, -0.01f, -20.0f);
    glVertex3f(-20.0f, -0.01f, 20.0f);
    glVertex3f(20.0f, -0.01f, 20.0f);
    glVertex3f(20.0f, -0.01f, -20.0f);
    glEnd();
    glColor3ub(150, 150, 150);
    glBegin(GL_LINES);
    for (int i = -20; i <= 20; ++i) {
        glVertex3f(static_cast<float>(i), 0.0f, -20.0f);
        glVertex3f(static_cast<float>(i), 0.0f, 20.0f);
        glVertex3f(-20.0f, 0.0f, static_cast<float>(i));
        glVertex3f(20.0f, 0.0f, static_cast<float>(i));
    }
    glEnd();
}

void TWalkForm::DrawBoxes()
{
    for (const Box& box : kBoxes)
        DrawBox(box);
}
