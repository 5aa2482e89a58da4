#include "DemoTestSupport.h"

namespace {

const std::vector<std::string> kMissingAll = {
    "Brak pliku tekstury tekstura1.bmp",
    "Brak pliku tekstury tekstura2.bmp",
    "Brak pliku tekstury tekstura3.bmp",
};

std::string FrameworkCaption() { return "Orvex, OpenGL " + GlVersionText(); }

// Each frame of the construction, with the ambient intensity it was drawn
// at: the background and fog setters come before the intensity setter, and
// none of them finds a texture or the spin yet.
TEST(DemoConstruction, RendersThreeUntexturedFramesAndReachesTheLightsTwice)
{
    DialogRecorder dialogs;
    TextureFolder folder({1, 2, 3});
    SpyForm1 form(nullptr);
    form.keepPixels = true;
    form.Create();

    EXPECT_EQ(form.events, (std::vector<std::string>{"SetupLights", "RenderFrame", "RenderFrame", "SetupLights",
                                                     "RenderFrame"}));
    ASSERT_EQ(form.FrameCount(), 3);
    const float ambients[3] = {0.3f, 0.3f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const FrameNote& frame = form.frames[i];
        EXPECT_EQ(frame.ambient, ambients[i]);
        EXPECT_EQ(frame.damping, 0.3f);
        EXPECT_FALSE(frame.timerEnabled);
        EXPECT_EQ(frame.caption, FrameworkCaption());
        EXPECT_EQ(frame.glIds, (std::array<GLuint, 3>{0, 0, 0}));
    }
    EXPECT_TRUE(dialogs.records.empty());

    // The last construction frame is the untextured cube: the same pose
    // drawn now with texturing off gives it again, with texturing on not.
    form.RotationTimer->SetEnabled(false);
    const std::vector<std::uint8_t> textured = RenderNow(form);
    form.Teksturowanie = false;
    const std::vector<std::uint8_t> untextured = RenderNow(form);
    EXPECT_TRUE(form.frames[2].rgb == untextured);
    EXPECT_FALSE(form.frames[2].rgb == textured);
}

TEST(DemoConstruction, LeavesTheDemoStateAndCaption)
{
    DialogRecorder dialogs;
    TextureFolder folder({1, 2, 3});
    SpyForm1 form(nullptr);
    form.Create();

    Switches expected;
    expected.lights = {false, true, false, false, true, false, false, false};
    expected.blend = true;
    expected.texturing = true;
    expected.ambient = 0.5f;
    EXPECT_EQ(ReadSwitches(form), expected);

    EXPECT_TRUE(form.ObslugaMyszy);
    EXPECT_EQ(form.KolorTla(), 0u);
    EXPECT_FALSE(form.InfoInCaption);
    EXPECT_EQ(form.NieruchomyPokoj_Kolor, 0x00FF0000u);
    EXPECT_TRUE(form.SwobodneObroty);
    EXPECT_EQ(form.SwobodneObrotyWygaszanie, 0.0f);
    EXPECT_EQ(form.SpeedPhi, -10.0f);
    EXPECT_EQ(form.SpeedTheta, 1.0f);
    EXPECT_TRUE(form.RotationTimer->Enabled());
    for (GLuint id : form.GLIds)
        EXPECT_TRUE(glIsTexture(id)) << id;
    EXPECT_FALSE(GlVersionText().empty());
    EXPECT_EQ(form.Caption(), FrameworkCaption() + ",   F1 - Pomoc");
}

// The spin never slows down: with damping 0 the speeds stay as they were
// started after any number of ticks.
TEST(DemoConstruction, SpinsAtAConstantRate)
{
    DialogRecorder dialogs;
    TextureFolder folder({1, 2, 3});
    auto form = MakeShownForm<SpyForm1>();
    const float phi = form->Phi;
    for (int i = 0; i < 5; ++i)
        PumpEvents();
    EXPECT_NE(form->Phi, phi);
    EXPECT_EQ(form->SpeedPhi, -10.0f);
    EXPECT_EQ(form->SpeedTheta, 1.0f);
    EXPECT_TRUE(form->RotationTimer->Enabled());
}

TEST(DemoConstruction, WithoutTexturesReportsEachFileInOrderAndStillStarts)
{
    DialogRecorder dialogs;
    TextureFolder folder({});
    SpyForm1 form(nullptr);
    form.Create();
    EXPECT_EQ(dialogs.Texts(), kMissingAll);
    EXPECT_EQ(form.Caption(), FrameworkCaption() + ",   F1 - Pomoc");
    EXPECT_TRUE(form.RotationTimer->Enabled());
}

}  // namespace
