/*
 * Draws one frame of the form's 3D scene and holds the lighting, fog and background settings it
 * depends on. DrawFrame clears, places the camera, applies the view angles and shifts, draws the
 * scene and ends with the pixel overlay. The setters store or switch a value and then call
 * RenderFrame. While an overlay runs, overlay_ is set, and lighting and fog requests go into that
 * record instead of to GL.
 */
#include "Color.h"
#include "FrameRecovery.h"
#include "Orvex.h"
#include "OverlayPass.h"
#include "ScopedValue.h"

#include <string>

namespace orvex {

void TOrvex::DrawFrame()
{
    const GlColor background = ToGlColor(FKolorTla);
    glClearColor(background.red, background.green, background.blue, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    // The room stands in eye coordinates: the camera never moves it.
    if (NieruchomyPokoj) {
        const GlColor room = ToGlColor(NieruchomyPokoj_Kolor);
        glColor3f(room.red, room.green, room.blue);
        DrawRoom(24.9f, 3.0f);
    }
    // The eye stands on the z axis at distance R, so everything drawn from here on moves with the
    // camera.
    gluLookAt(0.0, 0.0, R, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    if (ShowAxes) {
        glColor3ub(255, 255, 255);
        DrawAxes(1.0f);
    }
    // GL applies the last call first: a vertex is turned about x by Theta, then about y by Phi,
    // then shifted. The shift thus follows the screen's axes whatever the angles. DX, DY, DPhi and
    // DTheta are the parts of a drag not yet added to the totals.
    glTranslatef(X + DX, Y + DY, 0.0f);
    glRotatef(Phi + DPhi, 0.0f, 1.0f, 0.0f);
    glRotatef(Theta + DTheta, 1.0f, 0.0f, 0.0f);
    if (Teksturowanie)
        glEnable(GL_TEXTURE_2D);
    // A throwing scene gets its GL state recovered before the exception goes on; the closing axes
    // and the overlay are then skipped.
    try {
        DrawScene();
    } catch (...) {
        RecoverFrameState();
        throw;
    }
    glDisable(GL_TEXTURE_2D);
    if (ShowAxes) {
        glColor3ub(100, 100, 255);
        DrawAxes(1.0f);
    }
    DrawOverlayInPixels();
}


void TOrvex::InitLighting()
{
    // In the overlay the lighting is the overlay's, put back after it: the
    // form's own is set once it is back, SetupLights and all.
    if (overlay_) {
        overlay_->lightingAsked = true;
        return;
    }
    MakeOwnContextCurrent();
    const GLfloat intensity = FNatezenieSwiatlaOtoczenia;
    const GLfloat ambient[] = {intensity, intensity, intensity, 1.0f};
    glEnable(GL_LIGHTING);
    // With colour material on, the glColor calls in DrawFrame still colour the room and axes under
    // lighting.
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    SetupLights();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat fogColor[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glFogfv(GL_FOG_COLOR, fogColor);
    // These lines only shape the fog; SwitchFog turns it on. Linear fog from 0 to 100 leaves a
    // point at distance 25 with 75% of its own colour.
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 100.0f);
    glFogf(GL_FOG_MODE, static_cast<GLfloat>(GL_LINEAR));
}

void TOrvex::DrawAxes(float length)
{
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(length, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, length, 0.0f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, length);
    glEnd();
}

// Five quads with normals facing inwards; the side at z = 0, where the eye is, stays open.
// DrawFrame's 24.9 and 3 give walls at x and y of -3 and 3 and a back at z = -24.9.
void TOrvex::DrawRoom(float depth, float halfSize)
{
    const float d = depth;
    const float s = halfSize;
    glBegin(GL_QUADS);
    // back wall
    glNormal3f(0.0f, 0.0f, 1.0f);
    glVertex3f(-s, -s, -d);
    glVertex3f(-s, s, -d);
    glVertex3f(s, s, -d);
    glVertex3f(s, -s, -d);
    // left wall
    glNormal3f(1.0f, 0.0f, 0.0f);
    glVertex3f(-s, -s, -d);
    glVertex3f(-s, s, -d);
    glVertex3f(-s, s, 0.0f);
    glVertex3f(-s, -s, 0.0f);
    // right wall
    glNormal3f(-1.0f, 0.0f, 0.0f);
    glVertex3f(s, -s, -d);
    glVertex3f(s, s, -d);
    glVertex3f(s, s, 0.0f);
    glVertex3f(s, -s, 0.0f);
    // ceiling
    glNormal3f(0.0f, -1.0f, 0.0f);
    glVertex3f(-s, s, -d);
    glVertex3f(s, s, -d);
    glVertex3f(s, s, 0.0f);
    glVertex3f(-s, s, 0.0f);
    // floor
    glNormal3f(0.0f, 1.0f, 0.0f);
    glVertex3f(-s, -s, -d);
    glVertex3f(s, -s, -d);
    glVertex3f(s, -s, 0.0f);
    glVertex3f(-s, -s, 0.0f);
    glEnd();
}

void TOrvex::SetKolorTla(TColor color)
{
    FKolorTla = color;
    RenderFrame();
}

void TOrvex::SetNatezenieSwiatlaOtoczenia(float intensity)
{
    // Written as a negation so that NaN, which fails every comparison, becomes 0 too.
    if (!(intensity >= 0.0f))
        intensity = 0.0f;
    if (intensity > 1.0f)
        intensity = 1.0f;
    FNatezenieSwiatlaOtoczenia = intensity;
    if (InfoInCaption) {
        // The cast cuts the fraction off: 0.29f is stored slightly below 0.29, so it shows as 28%.
        const int percent = static_cast<int>(static_cast<double>(intensity) * 100.0);
        SetCaption("Natezenie oswietlenia otoczenia: " + std::to_string(percent) + "%");
    }
    InitLighting();
    RenderFrame();
}

bool TOrvex::Mgla() const
{
    // GL's own fog switch is off for the overlay's drawing, so asking GL here would not tell the
    // form's setting.
    if (overlay_)
        return overlay_->fog;
    MakeOwnContextCurrent();
    return glIsEnabled(GL_FOG) != GL_FALSE;
}

void TOrvex::SetMgla(bool fog)
{
    if (overlay_) {
        overlay_->fog = fog;
        overlay_->fogSet = true;
    } else {
        MakeOwnContextCurrent();
        SwitchFog(fog);
    }
    RenderFrame();
}

void TOrvex::SwitchFog(bool fog)
{
    if (fog)
        glEnable(GL_FOG);
    else
        glDisable(GL_FOG);
}

}  // namespace orvex
