// The form's getters, setters and SaveFrame called from DrawOverlay, where
// GL holds the overlay's own state: the getters tell the form's state, the
// setters have their way as they do outside a frame, SaveFrame is refused.
#include "GlState.h"
#include "ScratchFolder.h"
#include "TestForm.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kRed = 0x000000FF;

// What the form's getters tell.
struct Getters {
    bool fog;
    TColor background;
    float ambient;
    bool operator==(const Getters& o) const
    {
        return fog == o.fog && background == o.background && ambient == o.ambient;
    }
};
std::ostream& operator<<(std::ostream& out, const Getters& g)
{
    return out << "fog " << g.fog << ", background " << g.background << ", ambient " << g.ambient;
}

Getters Read(TOrvex& form)
{
    return {form.Mgla(), form.KolorTla(), form.NatezenieSwiatlaOtoczenia()};
}

// A setter, and the state the form is given before it is called, outside
// any frame.
struct CallCase {
    const char* name;
    void (*prepare)(TestForm& form);
    void (*call)(TestForm& form);
};
void PrintTo(const CallCase& c, std::ostream* out) { *out << c.name; }

void FogOn(TestForm& form) { form.SetMgla(true); }
void FogOff(TestForm& form) { form.SetMgla(false); }
void LightingOff(TestForm& form)
{
    form.MakeOwnContextCurrent();
    glDisable(GL_LIGHTING);
}
void ProjectionLost(TestForm& form)
{
    form.MakeOwnContextCurrent();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

const CallCase kCallCases[] = {
    {"SetMglaOn", FogOff, FogOn},
    {"SetMglaOff", FogOn, FogOff},
    {"SetNatezenieSwiatlaOtoczenia", FogOn, [](TestForm& form) { form.SetNatezenieSwiatlaOtoczenia(0.8f); }},
    {"InitLighting", LightingOff, [](TestForm& form) { form.InitLighting(); }},
    {"SetViewport", ProjectionLost, [](TestForm& form) { form.SetViewport(); }},
    {"SetKolorTla", FogOn, [](TestForm& form) { form.SetKolorTla(kRed); }},
    {"RenderFrame", FogOn, [](TestForm& form) { form.RenderFrame(); }},
};

// Two forms alike: one is called outside any frame, the other from its
// overlay; each then draws a frame.
class OverlayCalls : public OrvexTest, public ::testing::WithParamInterface<CallCase> {
protected:
    void SetUp() override
    {
        OrvexTest::SetUp();
        outside = form.get();
        inside = std::make_unique<TestForm>(nullptr, 220);
        inside->Create();
        inside->Show();
        SettleEvents();
        for (TestForm* each : {outside, inside.get()}) {
            each->NieruchomyPokoj = true;  // far enough for the fog to show
            each->scene = LitGreySquare;
            each->SetKolorTla(kBlue);
        }
    }
    void TearDown() override
    {
        inside.reset();
        OrvexTest::TearDown();
    }

    // The state a frame of the form leaves, and the frame's picture.
    struct Outcome {
        GlState state;
        std::vector<std::uint8_t> picture;
        Getters getters;
    };
    static Outcome FrameOf(TestForm& drawing)
    {
        drawing.RenderFrame();
        return {ReadGlState(), LastFrame().rgb, Read(drawing)};
    }

    TestForm* outside = nullptr;
    std::unique_ptr<TestForm> inside;
};

TEST_P(OverlayCalls, TakeEffectAsOutsideAFrame)
{
    const CallCase& c = GetParam();
    c.prepare(*outside);
    const Getters outsideBefore = Read(*outside);
    c.call(*outside);
    const Getters outsideAfter = Read(*outside);
    SettleEvents();
    const Outcome expected = FrameOf(*outside);

    c.prepare(*inside);
    Getters insideBefore{};
    Getters insideAfter{};
    bool called = false;
    inside->overlay = [&] {
        if (called)
            return;
        called = true;
        insideBefore = Read(*inside);
        c.call(*inside);
        insideAfter = Read(*inside);
    };
    inside->RenderFrame();
    inside->overlay = nullptr;
    SettleEvents();
    const Outcome drawn = FrameOf(*inside);

    EXPECT_EQ(insideBefore, outsideBefore);
    EXPECT_EQ(insideAfter, outsideAfter);
    EXPECT_EQ(drawn.getters, expected.getters);
    EXPECT_EQ(GlStateDifferences(expected.state, drawn.state), std::vector<std::string>{});
    EXPECT_TRUE(drawn.picture == expected.picture) << "the frames after the call differ";
}

INSTANTIATE_TEST_SUITE_P(Calls, OverlayCalls, ::testing::ValuesIn(kCallCases),
                         [](const ::testing::TestParamInfo<CallCase>& info) { return info.param.name; });

// A frame asked for from the overlay is drawn after it, through a paint,
// not inside it.
TEST_F(OrvexTest, FrameAskedForInTheOverlayComesAfterIt)
{
    int overlays = 0;
    int nested = 0;
    bool inOverlay = false;
    form->overlay = [&] {
        nested += inOverlay;
        inOverlay = true;
        if (++overlays == 1)
            form->SetKolorTla(kRed);
        inOverlay = false;
    };
    form->RenderFrame();
    EXPECT_EQ(overlays, 1);
    Application.ProcessMessages();
    form->overlay = nullptr;
    EXPECT_EQ(nested, 0);
    EXPECT_GE(overlays, 2) << "the paint's frame";
    EXPECT_EQ(ReadPixel(2, 2), (Rgb{255, 0, 0}));
}

// An overlay that throws after a setter still leaves the setter's change.
TEST_F(OrvexTest, SetterBeforeAThrowInTheOverlayHasItsWay)
{
    form->SetMgla(false);
    form->overlay = [this] {
        form->SetMgla(true);
        throw std::runtime_error("the overlay failed");
    };
    EXPECT_THROW(form->RenderFrame(), std::runtime_error);
    form->overlay = nullptr;
    EXPECT_TRUE(form->Mgla());
    EXPECT_TRUE(glIsEnabled(GL_FOG));
}

// SaveFrame from a frame being drawn is refused, writes nothing and draws
// no frame of its own inside it.
struct SaveCase {
    const char* name;
    std::function<void()> TestForm::*hook;
};
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

class SaveFrameInAFrame : public OrvexTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveFrameInAFrame, IsRefusedWithTheReason)
{
    const std::string folder = MakeScratchFolder("orvex-save-inside");
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/frame.png";
    bool saved = true;
    std::string reason;
    bool called = false;
    (*form).*GetParam().hook = [&] {
        if (!called) {
            called = true;
            saved = form->SaveFrame(path, &reason);
        }
    };
    form->RenderFrame();
    (*form).*GetParam().hook = nullptr;

    EXPECT_FALSE(saved);
    EXPECT_EQ(reason,
              "cannot save a frame while one is being drawn: SaveFrame was called from DrawScene or DrawOverlay");
    EXPECT_EQ(form->frames, 1);
    EXPECT_EQ(form->scenes, 1);
    EXPECT_TRUE(fs::is_empty(folder));
    fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Hooks, SaveFrameInAFrame,
                         ::testing::Values(SaveCase{"DrawScene", &TestForm::scene},
                                           SaveCase{"DrawOverlay", &TestForm::overlay}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return info.param.name; });

}  // namespace
