// A small TOrvex whose scene is supplied by each test and which counts the
// frames, scenes and light set-ups it goes through.
#pragma once

#include "GlTestSupport.h"
#include "Orvex.h"

#include <functional>

using namespace orvex;

class TestForm : public TOrvex {
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    explicit TestForm(TComponent* owner) : TOrvex(owner, Resource()) {}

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

    int frames = 0;
    int scenes = 0;
    int lightSetups = 0;
    bool textureOnInScene = false;
    std::function<void()> scene;

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Left = 20;
        resource.Top = 20;
        resource.Width = kWidth;
        resource.Height = kHeight;
        resource.Caption = "Form1";
        resource.KeyPreview = true;
        return resource;
    }
};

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
