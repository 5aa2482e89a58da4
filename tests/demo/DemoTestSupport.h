// Pieces shared by the demo form's tests: a folder of textures to start
// in, a TForm1 that notes what it goes through, and the GL switches that
// the keys change.
#pragma once

#include "GlTestSupport.h"
#include "Unit1.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A fresh temporary folder, made the working directory for the object's
// life, holding the default textures whose numbers (1 to 3) are given.
class TextureFolder {
public:
    explicit TextureFolder(const std::vector<int>& textureNumbers);
    ~TextureFolder();
    TextureFolder(const TextureFolder&) = delete;
    TextureFolder& operator=(const TextureFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string previous_;
    std::string path_;
};

// What the form looked like when a frame began.
struct FrameNote {
    float ambient = 0.0f;
    float damping = 0.0f;
    bool timerEnabled = false;
    std::string caption;
    std::array<GLuint, 3> glIds{};
    std::vector<std::uint8_t> rgb;  // the finished frame, when kept
};

// The GL state DrawScene leaves behind, and the model-view matrices
// around it (column order, as GL gives them).
struct SceneNote {
    std::array<GLfloat, 16> modelviewBefore{};
    std::array<GLfloat, 16> modelviewAfter{};
    GLint colorControl = 0;
    std::array<GLfloat, 4> specular{};
    GLfloat shininess = -1.0f;
    GLint textureBinding = -1;
    std::array<GLfloat, 4> colour{};
};

// The demo form with notes of the steps whose order matters.
class SpyForm1 : public TForm1 {
public:
    using TForm1::TForm1;

    void RenderFrame() override;
    void SetupLights() override;
    void DrawScene() override;
    void ShowAbout() override;

    bool keepPixels = false;
    std::vector<std::string> events;  // "RenderFrame", "SetupLights", "ShowAbout", ...
    std::vector<FrameNote> frames;
    SceneNote scene;

    int FrameCount() const { return static_cast<int>(frames.size()); }
    void ForgetNotes();
};

// The switches the demo's keys act on.
struct Switches {
    std::array<bool, 8> lights{};
    bool pointSmooth = false;
    bool lineSmooth = false;
    bool polygonSmooth = false;
    bool blend = false;
    bool fog = false;
    bool room = false;
    bool texturing = false;
    float ambient = 0.0f;

    bool operator==(const Switches& other) const;
};
std::ostream& operator<<(std::ostream& out, const Switches& s);
Switches ReadSwitches(const TForm1& form);

// A shown SpyForm1 built in a folder with the given textures, its spin
// stopped and its notes cleared, so that every frame it draws afterwards
// comes from the test.
std::unique_ptr<SpyForm1> MakeStillForm(const std::vector<int>& textureNumbers = {1, 2, 3});

// A test on a still demo form built with all three textures; every box is
// recorded.
class StillFormTest : public ::testing::Test {
protected:
    void SetUp() override { form = MakeStillForm(); }

    DialogRecorder dialogs;
    std::unique_ptr<SpyForm1> form;
};

// The whole frame drawn now.
std::vector<std::uint8_t> RenderNow(SpyForm1& form);
