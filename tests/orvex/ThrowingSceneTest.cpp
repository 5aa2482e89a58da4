// A scene or an overlay that throws part way through leaves the GL state
// as a frame expects it: the next frame draws the same picture as if
// nothing had happened, however many frames threw before it.
#include "TestForm.h"

#include <algorithm>
#include <stdexcept>

namespace {

struct ThrowCase {
    const char* name;
    void (*leave)();  // what the scene does to GL before it throws
};
void PrintTo(const ThrowCase& c, std::ostream* out) { *out << c.name; }

void ProjectionCurrent() { glMatrixMode(GL_PROJECTION); }
void ProjectionPushedAndChanged()
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
}
void ModelviewPushed() { glPushMatrix(); }
void TextureMatrixPushed()
{
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glScalef(2.0f, 2.0f, 2.0f);
}
void AttributesPushedAndChanged()
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glClearColor(1.0f, 0.0f, 0.0f, 0.0f);
}
// The popped transform bit brings back the projection mode it saved.
void AttributesPushedInProjectionMode()
{
    glMatrixMode(GL_PROJECTION);
    glPushAttrib(GL_TRANSFORM_BIT);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}
void ClientAttributesPushed()
{
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
}
void InsideBeginEnd()
{
    glBegin(GL_TRIANGLES);
    glVertex3f(0.0f, 0.0f, 0.0f);
}
void EverythingAtOnce()
{
    TextureMatrixPushed();
    ProjectionPushedAndChanged();
    AttributesPushedAndChanged();
    ClientAttributesPushed();
    ModelviewPushed();
    InsideBeginEnd();
}

const ThrowCase kThrowCases[] = {
    {"ProjectionCurrent", ProjectionCurrent},
    {"ProjectionPushedAndChanged", ProjectionPushedAndChanged},
    {"ModelviewPushed", ModelviewPushed},
    {"TextureMatrixPushed", TextureMatrixPushed},
    {"AttributesPushedAndChanged", AttributesPushedAndChanged},
    {"AttributesPushedInProjectionMode", AttributesPushedInProjectionMode},
    {"ClientAttributesPushed", ClientAttributesPushed},
    {"InsideBeginEnd", InsideBeginEnd},
    {"EverythingAtOnce", EverythingAtOnce},
};

// More frames than the 32 matrices a model-view stack must hold.
constexpr int kThrowingFrames = 40;

GLint Integer(GLenum query)
{
    GLint value = -1;
    glGetIntegerv(query, &value);
    return value;
}

// The GL state that every frame starts from, as one comparable text.
std::string FrameStartState()
{
    return "mode " + std::to_string(Integer(GL_MATRIX_MODE)) + " stacks " +
           std::to_string(Integer(GL_MODELVIEW_STACK_DEPTH)) + "/" +
           std::to_string(Integer(GL_PROJECTION_STACK_DEPTH)) + "/" +
           std::to_string(Integer(GL_TEXTURE_STACK_DEPTH)) + " attributes " +
           std::to_string(Integer(GL_ATTRIB_STACK_DEPTH)) + "/" +
           std::to_string(Integer(GL_CLIENT_ATTRIB_STACK_DEPTH)) + " texturing " +
           std::to_string(glIsEnabled(GL_TEXTURE_2D)) + " depth test " + std::to_string(glIsEnabled(GL_DEPTH_TEST)) +
           " lighting " + std::to_string(glIsEnabled(GL_LIGHTING)) + " pack " +
           std::to_string(Integer(GL_PACK_ALIGNMENT));
}

class ThrowingScene : public OrvexTest, public ::testing::WithParamInterface<ThrowCase> {
protected:
    void SetUp() override
    {
        OrvexTest::SetUp();
        form->ShowAxes = true;
        form->Teksturowanie = true;
        form->scene = LitGreySquare;
        reference = Frame();
        referenceState = FrameStartState();
    }

    void ThrowFromTheScene()
    {
        form->scene = [] {
            GetParam().leave();
            throw std::runtime_error("the scene failed");
        };
    }

    std::vector<std::uint8_t> reference;
    std::string referenceState;
};

TEST_P(ThrowingScene, NextFrameStartsAsEveryFrameDoes)
{
    ThrowFromTheScene();
    for (int frame = 0; frame < kThrowingFrames; ++frame)
        EXPECT_THROW(form->RenderFrame(), std::runtime_error);
    EXPECT_EQ(FrameStartState(), referenceState);

    form->scene = LitGreySquare;
    EXPECT_EQ(Frame(), reference);
    EXPECT_EQ(FrameStartState(), referenceState);
}

// Through the message loop the failure is reported, and the frame after
// it is whole.
TEST_P(ThrowingScene, ReportedThroughTheLoopAndTheNextPaintIsWhole)
{
    ThrowFromTheScene();
    PushExpose(*form);
    PumpEvents();
    // A late paint of the window system's own may come in the same pump.
    ASSERT_FALSE(dialogs.records.empty());
    for (const std::string& text : dialogs.Texts())
        EXPECT_EQ(text, "the scene failed");

    form->scene = LitGreySquare;
    PushExpose(*form);
    PumpEvents();
    EXPECT_EQ(LastFrame().rgb, reference);
    EXPECT_EQ(FrameStartState(), referenceState);
}

INSTANTIATE_TEST_SUITE_P(Throws, ThrowingScene, ::testing::ValuesIn(kThrowCases),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

// The overlay runs in window pixels of its own; thrown out of, it leaves
// the scene's matrices as they were as well.
class ThrowingOverlay : public ThrowingScene {};

TEST_P(ThrowingOverlay, NextFrameStartsAsEveryFrameDoes)
{
    GLfloat sceneProjection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, sceneProjection);
    form->overlay = [] {
        GetParam().leave();
        throw std::runtime_error("the overlay failed");
    };
    for (int frame = 0; frame < kThrowingFrames; ++frame)
        EXPECT_THROW(form->RenderFrame(), std::runtime_error);
    EXPECT_EQ(FrameStartState(), referenceState);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_TRUE(std::equal(projection, projection + 16, sceneProjection));

    form->overlay = nullptr;
    EXPECT_EQ(Frame(), reference);
    EXPECT_EQ(FrameStartState(), referenceState);
}

INSTANTIATE_TEST_SUITE_P(Throws, ThrowingOverlay, ::testing::ValuesIn(kThrowCases),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return info.param.name; });

}  // namespace
