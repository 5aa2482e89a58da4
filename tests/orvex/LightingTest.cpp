/*
 * Checks the fixed-function OpenGL state behind the form's lighting, fog, blending and projection,
 * and how many frames its setters cause. The tests act on the fixture's form and then read the
 * result back from the current GL context, from the form's counters and caption, or from a drawn
 * pixel. Frame and light setup counts are compared with absolute numbers, so they must stand at
 * zero when a test body begins.
 */
#include "TestForm.h"

#include <cmath>
#include <limits>

namespace {

// The count must cover everything GL returns for the name, 16 for a matrix and 4 for a colour:
// glGetFloatv is not told the buffer size and would write past a shorter one.
std::vector<GLfloat> Floats(GLenum name, int count)
{
    std::vector<GLfloat> values(static_cast<std::size_t>(count));
    glGetFloatv(name, values.data());
    return values;
}

// For states with a single value only, as there is room for just one GLint. A rejected query
// leaves the 0.
GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

TEST_F(OrvexTest, InitLightingLeavesItsState)
{
    form->InitLighting();
    EXPECT_EQ(form->lightSetups, 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_EQ(Integer(GL_COLOR_MATERIAL_FACE), GL_FRONT_AND_BACK);
    EXPECT_EQ(Integer(GL_COLOR_MATERIAL_PARAMETER), GL_AMBIENT_AND_DIFFUSE);
    EXPECT_EQ(Floats(GL_LIGHT_MODEL_AMBIENT, 4), (std::vector<GLfloat>{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(Integer(GL_BLEND_SRC), GL_SRC_ALPHA);
    EXPECT_EQ(Integer(GL_BLEND_DST), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(Floats(GL_FOG_COLOR, 4), (std::vector<GLfloat>{1, 1, 1, 1}));
    EXPECT_EQ(Floats(GL_FOG_START, 1)[0], 0.0f);
    EXPECT_EQ(Floats(GL_FOG_END, 1)[0], 100.0f);
    EXPECT_EQ(Integer(GL_FOG_MODE), GL_LINEAR);
    // The fog is fully configured above yet stays off; switching it on is a separate step.
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_EQ(Integer(GL_MATRIX_MODE), GL_MODELVIEW);
}

TEST_F(OrvexTest, InitLightingSwitchesBlendingBackOnButLeavesFog)
{
    // Both switches start opposite to what a plain setup leaves, so the checks can tell a forced
    // state from an untouched one.
    glDisable(GL_BLEND);
    glEnable(GL_FOG);
    form->InitLighting();
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_FOG));
}

TEST_F(OrvexTest, ProjectionFollowsTheWindowShape)
{
    // The client area: the window less the frame where the window system
    // draws one around it.
    const int width = form->ClientWidth();
    const int height = form->ClientHeight();
    // Height over width, rounded to float before it is used: a 400 by 300 client area gives 0.75,
    // and projection[5] is then 0.6 / 0.15 = 4.
    const double aspect = static_cast<float>(static_cast<double>(height) / width);
    const auto projection = Floats(GL_PROJECTION_MATRIX, 16);
    // glFrustum(-0.1, 0.1, -0.1a, 0.1a, 0.3, 100)
    EXPECT_FLOAT_EQ(projection[0], 0.6f / 0.2f);
    EXPECT_FLOAT_EQ(projection[5], static_cast<float>(0.6 / (0.2 * aspect)));
    // The depth terms of the column-major matrix, with near 0.3 and far 100: -(far + near) / (far
    // - near) here, and -2 * far * near / (far - near), about -0.6, in element 14.
    EXPECT_FLOAT_EQ(projection[10], static_cast<float>(-(100.3) / 99.7));
    EXPECT_FLOAT_EQ(projection[14], static_cast<float>(-(2 * 100 * 0.3) / 99.7));
    const auto viewport = Floats(GL_VIEWPORT, 4);
    EXPECT_EQ(viewport, (std::vector<GLfloat>{0, 0, static_cast<GLfloat>(width), static_cast<GLfloat>(height)}));
}

struct IntensityCase {
    float written;
    float stored;
    const char* caption;
};

class AmbientIntensityTest : public OrvexTest, public ::testing::WithParamInterface<IntensityCase> {};

// The caption's percentage is cut, not rounded: 0.999 shows as 99%. Values outside 0 to 1 go to
// the nearer end, and NaN counts as 0.
TEST_P(AmbientIntensityTest, ClampsStoresReportsAndRendersOnce)
{
    form->InfoInCaption = true;
    form->SetNatezenieSwiatlaOtoczenia(GetParam().written);
    EXPECT_EQ(form->NatezenieSwiatlaOtoczenia(), GetParam().stored);
    EXPECT_EQ(form->Caption(), GetParam().caption);
    EXPECT_EQ(form->frames, 1);
    EXPECT_EQ(form->lightSetups, 1);
    const float s = GetParam().stored;
    EXPECT_EQ(Floats(GL_LIGHT_MODEL_AMBIENT, 4), (std::vector<GLfloat>{s, s, s, 1.0f}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, AmbientIntensityTest,
    ::testing::Values(IntensityCase{0.3f, 0.3f, "Natezenie oswietlenia otoczenia: 30%"},
                      IntensityCase{0.999f, 0.999f, "Natezenie oswietlenia otoczenia: 99%"},
                      IntensityCase{1.0f, 1.0f, "Natezenie oswietlenia otoczenia: 100%"},
                      IntensityCase{-0.5f, 0.0f, "Natezenie oswietlenia otoczenia: 0%"},
                      IntensityCase{1.7f, 1.0f, "Natezenie oswietlenia otoczenia: 100%"},
                      IntensityCase{std::numeric_limits<float>::quiet_NaN(), 0.0f,
                                    "Natezenie oswietlenia otoczenia: 0%"},
                      IntensityCase{-std::numeric_limits<float>::infinity(), 0.0f,
                                    "Natezenie oswietlenia otoczenia: 0%"}));

// Relies on InfoInCaption being off at the start.
TEST_F(OrvexTest, AmbientIntensityLeavesTheCaptionAloneWithoutInfo)
{
    const std::string caption = form->Caption();
    form->SetNatezenieSwiatlaOtoczenia(0.7f);
    EXPECT_EQ(form->Caption(), caption);
}

TEST_F(OrvexTest, AmbientIntensityBrightensTheScene)
{
    form->scene = [] {
        glBegin(GL_QUADS);
        glNormal3f(0, 0, 1);
        glVertex3f(-1, -1, 0);
        glVertex3f(1, -1, 0);
        glVertex3f(1, 1, 0);
        glVertex3f(-1, 1, 0);
        glEnd();
    };
    // Colour material makes white the ambient reflectance, so the pixel shows the ambient level
    // itself: 0.3 gives 76.5 of 255 and 0.8 gives 204. The tolerance of 1.5 absorbs the rounding
    // to whole steps.
    glColor3f(1, 1, 1);
    const Rgb dim = Center();
    form->SetNatezenieSwiatlaOtoczenia(0.8f);
    const Rgb bright = Center();
    EXPECT_NEAR(dim.r, 0.3 * 255, 1.5);
    EXPECT_NEAR(bright.r, 0.8 * 255, 1.5);
}

struct SetterCase {
    const char* name;
    std::function<void(TestForm&)> write;
    // Frames expected from the write alone.
    int frames;
};

class SetterFramesTest : public OrvexTest, public ::testing::WithParamInterface<SetterCase> {};

// The Set methods draw at once, even when the value is unchanged; plain assignments draw nothing
// by themselves.
TEST_P(SetterFramesTest, RendersOnlyWhereTheChangeMustShow)
{
    GetParam().write(*form);
    EXPECT_EQ(form->frames, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Setters, SetterFramesTest,
    ::testing::Values(SetterCase{"KolorTla", [](TestForm& f) { f.SetKolorTla(0x00123456); }, 1},
                      SetterCase{"KolorTlaUnchanged", [](TestForm& f) { f.SetKolorTla(f.KolorTla()); }, 1},
                      SetterCase{"Mgla", [](TestForm& f) { f.SetMgla(true); }, 1},
                      SetterCase{"Natezenie", [](TestForm& f) { f.SetNatezenieSwiatlaOtoczenia(0.3f); }, 1},
                      SetterCase{"Room", [](TestForm& f) { f.NieruchomyPokoj = true; }, 0},
                      SetterCase{"RoomColor", [](TestForm& f) { f.NieruchomyPokoj_Kolor = 0x0000FF00; }, 0},
                      SetterCase{"Texturing", [](TestForm& f) { f.Teksturowanie = false; }, 0}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

}  // namespace
