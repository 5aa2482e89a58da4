// The context a form asks for, read back from GL itself: samples and bits,
// the version, the profile and the flags; the multisampled frame's edge
// pixels; GL's debug messages reaching the form; a hard request refused.
#include "TestForm.h"

#include <algorithm>
#include <set>

namespace {

// A TOrvex whose request each test sets, drawing a white triangle with
// one diagonal edge over black.
class RequestForm : public TestForm {
public:
    explicit RequestForm(TComponent* owner) : TestForm(owner) {}
    static TGlRequest next;
    TGlRequest GlRequest() const override { return request_; }

private:
    const TGlRequest request_ = next;
};
TGlRequest RequestForm::next;

// A core-profile form of its own: it clears, and asks GL what it has.
class CoreForm : public TGlForm {
public:
    explicit CoreForm(TComponent* owner) : TGlForm(owner, Resource()) {}
    static TGlRequest next;
    TGlRequest GlRequest() const override { return request_; }
    void DrawFrame() override
    {
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glGetIntegerv(GL_SAMPLES, &samplesInFrame);
    }
    GLint samplesInFrame = -1;

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Left = 20;
        resource.Top = 20;
        resource.Width = TestForm::kWidth;
        resource.Height = TestForm::kHeight;
        return resource;
    }
    const TGlRequest request_ = next;
};
TGlRequest CoreForm::next;

TGlRequest Multisampled(int samples, bool required)
{
    TGlRequest request;
    request.Samples = samples;
    request.StencilBits = 8;
    request.Required = required;
    return request;
}

TGlRequest Core33(bool debug)
{
    TGlRequest request;
    request.MajorVersion = 3;
    request.MinorVersion = 3;
    request.Profile = TGlProfile::Core;
    request.ForwardCompatible = true;
    request.Debug = debug;
    request.Required = true;
    return request;
}

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// A white triangle whose long edge runs diagonally through the window.
void DiagonalTriangle()
{
    DrawFlat([] {
        glColor3ub(255, 255, 255);
        glBegin(GL_TRIANGLES);
        glVertex2f(-1.0f, -1.0f);
        glVertex2f(1.0f, -1.0f);
        glVertex2f(1.0f, 0.7f);
        glEnd();
    });
}

// The red values along the frame, each once.
std::set<int> RedLevels(const CapturedFrame& frame)
{
    std::set<int> levels;
    for (std::size_t at = 0; at < frame.rgb.size(); at += 3)
        levels.insert(frame.rgb[at]);
    return levels;
}

template <class Form>
std::unique_ptr<Form> ShownForm(const TGlRequest& request)
{
    Form::next = request;
    auto form = MakeShownForm<Form>();
    SettleEvents();
    return form;
}

class GlContextTest : public ::testing::Test {
protected:
    DialogRecorder dialogs;
};

struct SampleCase {
    const char* name;
    TGlRequest request;
    int samples;  // what the frame gets
};

class SampleTest : public GlContextTest, public ::testing::WithParamInterface<SampleCase> {};

// The samples the frame is drawn with, asked of GL inside the scene, and
// what the form tells of them; the edge's pixels show them: only 0 and
// 255 without, levels between with.
TEST_P(SampleTest, FrameHasTheSamplesItTells)
{
    const SampleCase& c = GetParam();
    auto form = ShownForm<RequestForm>(c.request);
    ASSERT_TRUE(form->GlRefusal().empty()) << form->GlRefusal();
    GLint samplesInScene = -1;
    GLint stencilInScene = -1;
    form->scene = [&] {
        samplesInScene = Integer(GL_SAMPLES);
        stencilInScene = Integer(GL_STENCIL_BITS);
        DiagonalTriangle();
    };
    form->RenderFrame();
    EXPECT_EQ(samplesInScene, c.samples);
    EXPECT_EQ(form->GlContextInfo().Samples, c.samples);
    EXPECT_GE(stencilInScene, c.request.StencilBits);
    EXPECT_GE(form->GlContextInfo().StencilBits, c.request.StencilBits);
    const std::set<int> levels = RedLevels(LastFrame());
    const bool between = std::any_of(levels.begin(), levels.end(), [](int level) { return level > 0 && level < 255; });
    EXPECT_EQ(between, c.samples > 0) << "levels: " << levels.size();
    EXPECT_TRUE(dialogs.records.empty());
}

// 8 samples are more than llvmpipe's GL_MAX_SAMPLES (4): a wish gets the
// most there are.
INSTANTIATE_TEST_SUITE_P(Requests, SampleTest,
                         ::testing::Values(SampleCase{"None", Multisampled(0, true), 0},
                                           SampleCase{"Four", Multisampled(4, true), 4},
                                           SampleCase{"EightWished", Multisampled(8, false), 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The multisampled frame is drawn into a framebuffer object of the client
// size: after a resize the frame has the new size and its edge still has
// levels between.
TEST_F(GlContextTest, FramebufferObjectFollowsTheClientSize)
{
    auto form = ShownForm<RequestForm>(Multisampled(4, true));
    ASSERT_TRUE(form->GlContextInfo().SamplesFromFramebuffer);
    form->scene = DiagonalTriangle;
    form->SetClientSize(200, 150);
    SettleEvents();
    form->RenderFrame();
    const CapturedFrame& frame = LastFrame();
    EXPECT_EQ(frame.width, 200);
    EXPECT_EQ(frame.height, 150);
    const std::set<int> levels = RedLevels(frame);
    EXPECT_GT(levels.size(), 2u);
}

// More samples than there are, as a hard requirement: no context, the
// reason in a box and in GlRefusal.
TEST_F(GlContextTest, RefusesARequirementItCannotMeet)
{
    auto form = ShownForm<RequestForm>(Multisampled(16, true));
    EXPECT_EQ(form->RenderingContext, nullptr);
    EXPECT_NE(form->GlRefusal().find("samples: 16 asked for"), std::string::npos) << form->GlRefusal();
    ASSERT_EQ(dialogs.records.size(), 1u);
    EXPECT_NE(dialogs.records[0].text.find("samples: 16 asked for"), std::string::npos);
    EXPECT_EQ(form->GlContextInfo().MajorVersion, 0);
}

// A core 3.3 forward-compatible debug context, as GL reports it.
TEST_F(GlContextTest, CoreProfileDebugContext)
{
    auto form = ShownForm<CoreForm>(Core33(true));
    ASSERT_TRUE(form->GlRefusal().empty()) << form->GlRefusal();
    const TGlContextInfo& info = form->GlContextInfo();
    EXPECT_GE(info.MajorVersion * 10 + info.MinorVersion, 33);
    EXPECT_EQ(info.Profile, TGlProfile::Core);
    EXPECT_TRUE(info.Debug);
    EXPECT_TRUE(Integer(GL_CONTEXT_PROFILE_MASK) & GL_CONTEXT_CORE_PROFILE_BIT);
    EXPECT_TRUE(Integer(GL_CONTEXT_FLAGS) & GL_CONTEXT_FLAG_DEBUG_BIT);
    EXPECT_TRUE(Integer(GL_CONTEXT_FLAGS) & GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT);
    EXPECT_EQ(DescribeGlContext(info).rfind("context: GL ", 0), 0u);
    EXPECT_NE(DescribeGlContext(info).find(" core, "), std::string::npos);
    EXPECT_TRUE(dialogs.records.empty());
}

// A GL error in a debug context reaches the form's handler at once, with
// its source, type, severity and text.
TEST_F(GlContextTest, DebugMessagesReachTheHandler)
{
    auto form = ShownForm<CoreForm>(Core33(true));
    std::vector<TGlDebugMessage> messages;
    form->OnGlDebugMessage = [&](const TGlDebugMessage& message) { messages.push_back(message); };
    glEnable(0x7FFF);  // no such capability
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Source, unsigned(GL_DEBUG_SOURCE_API));
    EXPECT_EQ(messages[0].Type, unsigned(GL_DEBUG_TYPE_ERROR));
    EXPECT_EQ(messages[0].Severity, unsigned(GL_DEBUG_SEVERITY_HIGH));
    EXPECT_FALSE(messages[0].Text.empty());
    glGetError();
}

// A handler that throws does not take the program down through GL.
TEST_F(GlContextTest, ThrowingHandlerStaysInside)
{
    auto form = ShownForm<CoreForm>(Core33(true));
    form->OnGlDebugMessage = [](const TGlDebugMessage&) { throw std::runtime_error("handler"); };
    EXPECT_NO_THROW(glEnable(0x7FFF));
    glGetError();
}

// The core form draws its own frame through the framework: the frame
// timing, the saved picture, and the samples of a multisampled core form.
TEST_F(GlContextTest, CoreFormDrawsMultisampledFrames)
{
    TGlRequest request = Core33(false);
    request.Samples = 4;
    request.StencilBits = 8;
    request.DepthBits = 24;
    auto form = ShownForm<CoreForm>(request);
    ASSERT_TRUE(form->GlRefusal().empty()) << form->GlRefusal();
    form->RenderFrame();
    EXPECT_EQ(form->samplesInFrame, 4);
    EXPECT_GT(form->FrameTime(), 0.0);
    EXPECT_EQ(ReadPixel(5, 5), (Rgb{0, 255, 0}));
    EXPECT_GE(form->GlContextInfo().StencilBits, 8);
    EXPECT_GE(form->GlContextInfo().DepthBits, 24);
}

// A refusal names the first field the context falls short of.
TEST(GlRequestShortfallTest, NamesTheFirstShortField)
{
    TGlRequest request = Core33(true);
    TGlContextInfo info;
    info.MajorVersion = 4;
    info.MinorVersion = 5;
    info.Profile = TGlProfile::Core;
    info.ForwardCompatible = true;
    info.Debug = true;
    info.ColorBits = 24;
    info.DepthBits = 24;
    info.DoubleBuffer = true;
    EXPECT_EQ(GlRequestShortfall(request, info), "");
    info.Debug = false;
    EXPECT_EQ(GlRequestShortfall(request, info), "a debug context asked for, none given");
    info.MajorVersion = 3;
    info.MinorVersion = 1;
    EXPECT_EQ(GlRequestShortfall(request, info), "GL 3.3 asked for, 3.1 given");
    // 32 colour bits as a descriptor counts them are three channels of 8.
    TGlRequest descriptor;
    descriptor.ColorBits = 32;
    info = TGlContextInfo{};
    info.MajorVersion = 2;
    info.ColorBits = 24;
    info.DepthBits = 16;
    info.DoubleBuffer = true;
    EXPECT_EQ(GlRequestShortfall(descriptor, info), "");
}

}  // namespace
