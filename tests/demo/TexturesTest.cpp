#include "DemoTestSupport.h"
#include "PngTexture.h"

#include <GL/glu.h>

namespace {

struct Pose {
    float phi;
    float theta;
};

struct FaceSpot {
    const char* face;
    Pose pose;      // a view that shows the face
    double centre[3];
    double u[3];    // two directions along the face
    double v[3];
    bool carries2;  // drawn with the second texture
};

// Each face seen from a pose that shows it whole, with a few points on it.
const FaceSpot kFaces[] = {
    {"front", {-35, 25}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, false},
    {"right", {-35, 25}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, true},
    {"top", {-35, 25}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, false},
    {"back", {145, 25}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, false},
    {"left", {145, 25}, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, true},
    {"bottom", {145, 25}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}, false},
};

// The window pixels of a few points of the face, as the last frame drew them.
std::vector<Rgb> FacePixels(const SpyForm1& form, const FaceSpot& spot)
{
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
    for (int i = 0; i < 16; ++i)
        modelview[i] = form.scene.modelviewAfter[i];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<Rgb> pixels;
    for (double a : {-0.5, 0.0, 0.5})
        for (double b : {-0.5, 0.0, 0.5}) {
            double p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = spot.centre[k] + a * spot.u[k] + b * spot.v[k];
            GLdouble x = 0, y = 0, z = 0;
            gluProject(p[0], p[1], p[2], modelview, projection, viewport, &x, &y, &z);
            pixels.push_back(ReadPixel(static_cast<int>(x), static_cast<int>(y)));
        }
    return pixels;
}

std::vector<Rgb> FacePixelsDrawn(SpyForm1& form, const FaceSpot& spot, bool texturing)
{
    form.Phi = spot.pose.phi;
    form.Theta = spot.pose.theta;
    form.Teksturowanie = texturing;
    form.RenderFrame();
    return FacePixels(form, spot);
}

class DemoTextures : public ::testing::Test {
protected:
    DialogRecorder dialogs;
};

// A face without a texture looks as it does with texturing off; a face
// with one does not.
TEST_F(DemoTextures, OnlyTheSecondMissingLeavesRightAndLeftUntextured)
{
    auto form = MakeStillForm({1, 3});
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Brak pliku tekstury tekstura2.bmp"});
    for (const FaceSpot& spot : kFaces) {
        SCOPED_TRACE(spot.face);
        const std::vector<Rgb> textured = FacePixelsDrawn(*form, spot, true);
        const std::vector<Rgb> plain = FacePixelsDrawn(*form, spot, false);
        for (const Rgb& pixel : plain)
            EXPECT_FALSE(pixel == (Rgb{0, 0, 0})) << pixel;
        if (spot.carries2)
            EXPECT_EQ(textured, plain);
        else
            EXPECT_NE(textured, plain);
    }
}

TEST_F(DemoTextures, AllPresentTextureEveryFace)
{
    auto form = MakeStillForm({1, 2, 3});
    EXPECT_TRUE(dialogs.records.empty());
    for (const FaceSpot& spot : kFaces) {
        SCOPED_TRACE(spot.face);
        EXPECT_NE(FacePixelsDrawn(*form, spot, true), FacePixelsDrawn(*form, spot, false));
    }
}

// The loader goes by the bytes: a PNG saved under the demo's BMP name
// shows on its faces as the BMP of the same picture does.
TEST_F(DemoTextures, PngUnderTheBmpNameShowsAsTheBmpDoes)
{
    std::vector<Rgb> fromBmp;
    {
        auto form = MakeStillForm({1, 2, 3});
        fromBmp = FacePixelsDrawn(*form, kFaces[0], true);
    }
    TextureFolder folder({2, 3});
    ASSERT_TRUE(WriteDefaultTextureAsPng(1, "tekstura1.bmp"));
    auto form = MakeShownForm<SpyForm1>();
    form->RotationTimer->SetEnabled(false);
    SettleEvents();
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(FacePixelsDrawn(*form, kFaces[0], true), fromBmp);
}

TEST_F(DemoTextures, AllMissingDrawTheCubeUntextured)
{
    auto form = MakeStillForm({});
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Brak pliku tekstury tekstura1.bmp",
                                                          "Brak pliku tekstury tekstura2.bmp",
                                                          "Brak pliku tekstury tekstura3.bmp"}));
    for (const Pose pose : {kFaces[0].pose, kFaces[3].pose}) {
        form->Phi = pose.phi;
        form->Theta = pose.theta;
        form->Teksturowanie = true;
        const std::vector<std::uint8_t> textured = RenderNow(*form);
        form->Teksturowanie = false;
        EXPECT_TRUE(RenderNow(*form) == textured) << pose.phi;
    }
}

// After the close the names stay but hold no textures, and the cube is
// drawn as it is without texturing.
TEST_F(DemoTextures, CloseDeletesTheTexturesAndKeepsTheNames)
{
    auto form = MakeStillForm({1, 2, 3});
    const std::array<GLuint, 3> names{form->GLIds[0], form->GLIds[1], form->GLIds[2]};
    form->Close();
    EXPECT_EQ((std::array<GLuint, 3>{form->GLIds[0], form->GLIds[1], form->GLIds[2]}), names);
    for (GLuint name : names)
        EXPECT_FALSE(glIsTexture(name)) << name;
    form->Teksturowanie = true;
    const std::vector<std::uint8_t> textured = RenderNow(*form);
    form->Teksturowanie = false;
    EXPECT_TRUE(RenderNow(*form) == textured);
}

}  // namespace
