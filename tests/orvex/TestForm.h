// A small TOrvex whose scene and overlay are supplied by each test and
// which counts the frames, scenes and light set-ups it goes through.
#pragma once

#include "GlTestSupport.h"
#include "Orvex.h"

#include <functional>

using namespace orvex;

class TestForm : public TOrvex {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit TestForm(TComponent* owner, int left = 20) : TOrvex(owner, Resource(left)) {}

    void RenderFrame() override
    {
        ++frames;
        TOrvex::RenderFrame();
    }
    void DrawScene() override
    {
        ++scenes;
        textureOnInScene = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
        if (scene)
            scene();
    }
    void SetupLights() override { ++lightSetups; }
    void DrawOverlay() override
    {
        if (overlay)
            overlay();
    }

    int frames = 0;
    int scenes = 0;
    int lightSetups = 0;
    bool textureOnInScene = false;
    std::function<void()> scene;
    std::function<void()> overlay;

    // Where a test's form stands and how big it is; a test's own TGlForm
    // takes it as well.
    static TFormResource Resource(int left)
    {
        TFormResource resource;
        resource.Left = left;
        resource.Top = 20;
        resource.Width = kWidth;
        resource.Height = kHeight;
        resource.Caption = "Form1";
        resource.KeyPreview = true;
        return resource;
    }
};

// Runs the drawing unlit, in window coordinates from -1 to 1 whatever the
// camera, and puts the matrices and the lighting back afterwards.
inline void DrawFlat(const std::function<void()>& draw)
{
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    draw();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_LIGHTING);
}

// A lit grey square over the origin, facing the eye.
inline void LitGreySquare()
{
    glColor3f(0.8f, 0.8f, 0.8f);
    glNormal3f(0.0f, 0.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, -1.0f, 0.0f);
    glVertex3f(1.0f, -1.0f, 0.0f);
    glVertex3f(1.0f, 1.0f, 0.0f);
    glVertex3f(-1.0f, 1.0f, 0.0f);
    glEnd();
}

// A form with a test's own form around it: created, shown, drawn once.
class OrvexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<TestForm>();
        SettleEvents();
        form->frames = 0;
        form->scenes = 0;
        form->lightSetups = 0;
    }
    void TearDown() override { form.reset(); }

    // Renders and reads back the whole frame.
    std::vector<std::uint8_t> Frame()
    {
        form->RenderFrame();
        return LastFrame().rgb;
    }
    Rgb Center()
    {
        form->RenderFrame();
        return ReadPixel(form->ClientWidth() / 2, form->ClientHeight() / 2);
    }

    DialogRecorder dialogs;
    std::unique_ptr<TestForm> form;
};
