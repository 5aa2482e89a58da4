#include "TestForm.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct ColorCase {
    TColor color;
    Rgb expected;
};

// What the test list shows for a case.
void PrintTo(const ColorCase& c, std::ostream* os) { *os << std::hex << "0x" << c.color; }

class BackgroundColorTest : public OrvexTest, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(BackgroundColorTest, ClearsToTheLowThreeBytes)
{
    form->SetKolorTla(GetParam().color);
    EXPECT_EQ(ReadPixel(1, 1), GetParam().expected);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[3], 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Colors, BackgroundColorTest,
                         ::testing::Values(ColorCase{0x000000FF, {255, 0, 0}}, ColorCase{0x0000FF00, {0, 255, 0}},
                                           ColorCase{0x00FF0000, {0, 0, 255}},
                                           // system-colour codes: the top byte changes nothing
                                           ColorCase{0xFF0000FF, {255, 0, 0}}, ColorCase{0x80336699, {153, 102, 51}},
                                           ColorCase{0x00000000, {0, 0, 0}}),
                         [](const ::testing::TestParamInfo<ColorCase>& info) {
                             char name[16];
                             std::snprintf(name, sizeof name, "Color%08X", static_cast<unsigned>(info.param.color));
                             return std::string(name);
                         });

TEST_F(OrvexTest, RoomStaysPutWhateverTheCamera)
{
    form->NieruchomyPokoj = true;
    form->NieruchomyPokoj_Kolor = 0x000000FF;
    const auto still = Frame();
    form->Phi = 45.0f;
    form->Theta = 30.0f;
    form->X = 1.0f;
    form->DY = -0.5f;
    form->R = 3.0f;
    EXPECT_EQ(Frame(), still);
    // The room is drawn at all: its back wall covers the centre.
    EXPECT_GT(Center().r, 0);
}

TEST_F(OrvexTest, FogWhitensTheRoom)
{
    form->NieruchomyPokoj = true;
    form->NieruchomyPokoj_Kolor = 0x00FF0000;
    const Rgb clear = Center();
    form->SetMgla(true);
    EXPECT_TRUE(form->Mgla());
    const Rgb fogged = Center();
    EXPECT_GT(fogged.r, clear.r + 50);
    EXPECT_GT(fogged.g, clear.g + 50);
    EXPECT_GE(fogged.b, clear.b);
}

TEST_F(OrvexTest, FogPropertyReadsTheGlSwitch)
{
    EXPECT_FALSE(form->Mgla());
    glEnable(GL_FOG);
    EXPECT_TRUE(form->Mgla());
    form->SetMgla(false);
    EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
    EXPECT_EQ(form->frames, 1);
}

// Pixels of the frame with more blue than red: the scene's own axes.
int BluishPixels(const std::vector<std::uint8_t>& frame)
{
    int count = 0;
    for (std::size_t i = 0; i + 2 < frame.size(); i += 3)
        count += frame[i + 2] > frame[i] + 10 ? 1 : 0;
    return count;
}

// Grey pixels that are not background: the world axes.
std::vector<std::size_t> GreyPixels(const std::vector<std::uint8_t>& frame)
{
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i + 2 < frame.size(); i += 3)
        if (frame[i] > 0 && frame[i] == frame[i + 1] && frame[i] == frame[i + 2])
            at.push_back(i);
    return at;
}

TEST_F(OrvexTest, WorldAxesStillSceneAxesTurnAndMove)
{
    form->ShowAxes = true;
    form->R = 3.0f;
    const auto straight = Frame();
    form->Phi = 60.0f;
    form->Theta = 20.0f;
    form->X = 0.3f;
    const auto turned = Frame();

    // Unturned, the scene's axes lie on the world axes and lose the depth
    // test to them.
    const auto stillGrey = GreyPixels(straight);
    EXPECT_FALSE(stillGrey.empty());
    EXPECT_EQ(BluishPixels(straight), 0);
    // Turned and moved, they show beside the world axes, which cover the
    // same pixels as before wherever nothing is drawn in front of them.
    EXPECT_GT(BluishPixels(turned), 0);
    const auto turnedGrey = GreyPixels(turned);
    EXPECT_FALSE(turnedGrey.empty());
    EXPECT_TRUE(std::includes(stillGrey.begin(), stillGrey.end(), turnedGrey.begin(), turnedGrey.end()));
    EXPECT_NE(straight, turned);
}

TEST_F(OrvexTest, TexturingIsOnOnlyWhileTheSceneIsDrawn)
{
    form->Teksturowanie = true;
    form->RenderFrame();
    EXPECT_TRUE(form->textureOnInScene);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
    form->Teksturowanie = false;
    form->RenderFrame();
    EXPECT_FALSE(form->textureOnInScene);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
}

TEST_F(OrvexTest, CameraIsCommittedPlusPending)
{
    GLfloat drawn[16];
    form->scene = [&drawn] { glGetFloatv(GL_MODELVIEW_MATRIX, drawn); };
    form->R = 7.0f;
    form->Phi = 30.0f;
    form->DPhi = 15.0f;
    form->X = 0.5f;
    form->DX = 0.25f;
    form->Y = -1.0f;
    form->DY = 0.5f;
    form->RenderFrame();

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, 7, 0, 0, 0, 0, 1, 0);
    glTranslatef(0.75f, -0.5f, 0.0f);
    glRotatef(45.0f, 0, 1, 0);
    glRotatef(0.0f, 1, 0, 0);
    GLfloat expected[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, expected);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(drawn[i], expected[i]) << i;
}

}  // namespace
