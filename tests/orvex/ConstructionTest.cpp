/*
 * Checks how a form is built, set up and destroyed: its defaults, the GL surface it draws on, what
 * it shows when a surface step fails, and the order in which it lets go of what it holds. The
 * tests construct a TestForm, mostly call Create() on it, and then read its counters, its caption
 * or the GL state. Failures are switched on through flags reached by GlFaults(), which outlive a
 * single form, so FaultScope clears them again. Recorders are declared ahead of the step they
 * watch.
 */
#include "TestForm.h"

#include "GlSurfaceFaults.h"

namespace {

// These texts are compared whole with the recorded dialogs, so a change of wording in the form has
// to be made here too.
const std::string kPixelFormatFailed = "Nie udało się ustalić formatu pikseli";
const std::string kContextFailed = "Nie udało się pobrać uchwytu kontekstu grafiki";
const std::string kMakeCurrentFailed = "Inicjacja grafiki OpenGL nie powiodła się";

// Makes one GL surface step fail for the life of the object.
class FaultScope {
public:
    // The pointer to member picks which flag is raised. The destructor sets it to false and does
    // not restore an earlier value, so two scopes on the same flag must not overlap.
    explicit FaultScope(bool GlSurfaceFaults::*fault) : fault_(fault) { GlFaults().*fault_ = true; }
    ~FaultScope() { GlFaults().*fault_ = false; }
    // A copy's destructor would clear the flag while the first scope still relies on it.
    FaultScope(const FaultScope&) = delete;
    FaultScope& operator=(const FaultScope&) = delete;

private:
    bool GlSurfaceFaults::*fault_;
};

TEST(Construction, SetsUpWithoutRenderingAndReachesTheDerivedLights)
{
    DialogRecorder dialogs;
    TestForm form(nullptr);
    form.Create();
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_EQ(form.frames, 0);
    EXPECT_EQ(form.lightSetups, 1);
    EXPECT_EQ(form.Caption(), "Orvex, OpenGL " + GlVersionText());
    // Without this, an empty version text would let the caption check above pass.
    EXPECT_FALSE(GlVersionText().empty());
    EXPECT_FALSE(form.RotationTimer->Enabled());
    EXPECT_EQ(form.RotationTimer->Interval(), 10u);
}

TEST(Construction, DefaultsOfTheMembers)
{
    // Create() is not called, so these values come from construction alone.
    TestForm form(nullptr);
    EXPECT_EQ(form.KolorTla(), 0u);
    EXPECT_TRUE(form.ObslugaMyszy);
    EXPECT_EQ(form.R, 10.0f);
    EXPECT_EQ(form.SwobodneObrotyWygaszanie, 0.3f);
    EXPECT_EQ(form.NatezenieSwiatlaOtoczenia(), 0.3f);
    EXPECT_EQ(form.NieruchomyPokoj_Kolor, 0x00FF0000u);
    EXPECT_TRUE(form.Teksturowanie);
    EXPECT_TRUE(form.SwobodneObroty);
    EXPECT_FALSE(form.FullScreen);
    EXPECT_FALSE(form.InfoInCaption);
    EXPECT_FALSE(form.ShowAxes);
}

TEST(Construction, DrawsWithTheRequestedPixelFormat)
{
    TestForm form(nullptr);
    form.Create();
    GLint depth = 0;
    // Alpha and stencil are expected to be 0, so they start at -1: a query that wrote nothing
    // would then fail the test.
    GLint alpha = -1;
    GLint red = 0;
    GLint stencil = -1;
    GLboolean doubleBuffer = GL_FALSE;
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_ALPHA_BITS, &alpha);
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffer);
    EXPECT_GE(depth, 16);
    EXPECT_EQ(red, 8);
#ifndef _WIN32
    // Windows' ChoosePixelFormat takes the counts as least counts, and
    // gives alpha along where every format has it (wine's do).
    EXPECT_EQ(alpha, 0);
#endif
    EXPECT_EQ(stencil, 0);
    EXPECT_EQ(doubleBuffer, DrawsOffscreen() ? GL_FALSE : GL_TRUE);
}

struct FailureCase {
    const char* name;
    bool GlSurfaceFaults::*fault;
    std::vector<std::string> messages;
};

class ConstructionFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ConstructionFailure, EachFailureShownOnceAndConstructionGoesOn)
{
    DialogRecorder dialogs;
    // Another form's context is current before: it must not stay current
    // for this one to draw to.
    TestForm bystander(nullptr);
    bystander.Create();
    // Raised only after the bystander has its context, and destroyed after the form, so the fault
    // also covers the form's destruction.
    FaultScope fault(GetParam().fault);
    TestForm form(nullptr);
    form.Create();
    EXPECT_EQ(dialogs.Texts(), GetParam().messages);
    EXPECT_FALSE(AnyContextCurrent());
    EXPECT_EQ(form.Caption(), "Orvex, OpenGL ");
    EXPECT_EQ(form.lightSetups, 1);
    // Without a context the form still works through its frames.
    form.Show();
    form.RenderFrame();
    EXPECT_EQ(form.frames, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ConstructionFailure,
    ::testing::Values(
        // Without a pixel format no context can be made either; making no
        // context current is no failure of its own.
        FailureCase{"ChoosePixelFormat", &GlSurfaceFaults::choosePixelFormat, {kPixelFormatFailed, kContextFailed}},
        FailureCase{"SetPixelFormat", &GlSurfaceFaults::setPixelFormat, {kPixelFormatFailed, kContextFailed}},
        FailureCase{"CreateContext", &GlSurfaceFaults::createContext, {kContextFailed}},
        FailureCase{"MakeCurrent", &GlSurfaceFaults::makeCurrent, {kMakeCurrentFailed}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(Construction, SizeAndPaintBeforeTheContextDoNoHarm)
{
    TestForm form(nullptr);
    form.Perform(WM_SIZE, SIZE_RESTORED, MakeLParam(100, 100));
    form.Perform(WM_PAINT);
    EXPECT_EQ(form.frames, 2);
    EXPECT_EQ(form.scenes, 2);
}

TEST(Destruction, ReleasesInOrderAndEndsTheMessageLoop)
{
    auto form = std::make_unique<TestForm>(nullptr);
    form->Create();
    Application.Initialize();
    // Declared after Create(), so the list holds the steps of destruction only.
    TraceRecorder trace;
    form.reset();
    EXPECT_EQ(trace.steps, (std::vector<std::string>{"MakeCurrent(null)", "DeleteContext", "ReleaseDC",
                                                      "PostQuitMessage", "DestroyWindow", "FreeTimer"}));
    EXPECT_TRUE(Application.Terminated());
    EXPECT_FALSE(AnyContextCurrent());
    Application.Initialize();
}

// A client area that has lost its width or its height.
class ZeroSizeForm : public TestForm {
public:
    using TestForm::TestForm;
    // Exactly one side is zero at a time: true takes the width, false the height. Neither value
    // gives the full client size.
    int ClientWidth() const override { return zeroWidth ? 0 : TestForm::ClientWidth(); }
    int ClientHeight() const override { return zeroWidth ? TestForm::ClientHeight() : 0; }
    bool zeroWidth = true;
};

TEST(Construction, ZeroSizeClientKeepsTheProjection)
{
    ZeroSizeForm form(nullptr);
    // ClientHeight() therefore already returns 0 during Create().
    form.zeroWidth = false;
    form.Create();
    for (bool zeroWidth : {true, false}) {
        GLfloat before[16];
        GLfloat after[16];
        glGetFloatv(GL_PROJECTION_MATRIX, before);
        form.zeroWidth = zeroWidth;
        form.Perform(WM_SIZE, SIZE_RESTORED, 0);
        glGetFloatv(GL_PROJECTION_MATRIX, after);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(before[i], after[i]) << i;
        // Create() accounts for one light setup and each WM_SIZE adds another, though the
        // projection stays: 2 after the zero width, 3 after the zero height.
        EXPECT_EQ(form.lightSetups, zeroWidth ? 2 : 3);
    }
}

}  // namespace
