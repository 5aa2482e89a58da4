// The built-in font's text in a core 3.3 form (TGlForm::DrawTextLine): the
// glyphs' pixels change and nothing else, over a frame that left the depth
// test refusing everything; the end it returns is TextWidth on; the GL
// state the form had is the same after.
#include "ShaderGl.h"
#include "TestForm.h"

#include <functional>

namespace {

class CoreTextForm : public TGlForm {
public:
    explicit CoreTextForm(TComponent* owner) : TGlForm(owner, TestForm::Resource(20)) {}
    TGlRequest GlRequest() const override
    {
        TGlRequest request;
        request.MajorVersion = 3;
        request.MinorVersion = 3;
        request.Profile = TGlProfile::Core;
        request.ForwardCompatible = true;
        request.DepthBits = 24;
        request.Required = true;
        return request;
    }
    void DrawFrame() override
    {
        glClearColor(0.0f, 0.0f, 0.5f, 1.0f);
        glClearDepth(1.0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (text)
            text();
    }
    std::function<void()> text;
};

GLint Integer(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// A program that links: the state a form leaves bound has one.
GLuint SomeProgram(const ShaderGl& gl)
{
    const char* vertexSource = "#version 330 core\nvoid main() { gl_Position = vec4(0.0); }\n";
    const char* fragmentSource = "#version 330 core\nout vec4 f;\nvoid main() { f = vec4(1.0); }\n";
    const GLuint program = gl.CreateProgram();
    for (auto [kind, source] : {std::pair{GLenum(GL_VERTEX_SHADER), vertexSource},
                                std::pair{GLenum(GL_FRAGMENT_SHADER), fragmentSource}}) {
        const GLuint shader = gl.CreateShader(kind);
        gl.ShaderSource(shader, 1, &source, nullptr);
        gl.CompileShader(shader);
        gl.AttachShader(program, shader);
        gl.DeleteShader(shader);
    }
    gl.LinkProgram(program);
    return program;
}

// What the form itself had bound and switched, among what DrawTextLine
// promises to put back.
struct BoundState {
    GLint program, vertexArray, arrayBuffer, texture, activeTexture, blend, blendSource, blendDestination,
        depthTest, viewport[4];
    bool operator==(const BoundState& o) const
    {
        return program == o.program && vertexArray == o.vertexArray && arrayBuffer == o.arrayBuffer &&
               texture == o.texture && activeTexture == o.activeTexture && blend == o.blend &&
               blendSource == o.blendSource && blendDestination == o.blendDestination && depthTest == o.depthTest &&
               std::equal(viewport, viewport + 4, o.viewport);
    }
};

std::ostream& operator<<(std::ostream& out, const BoundState& s)
{
    return out << "program " << s.program << ", vertex array " << s.vertexArray << ", array buffer "
               << s.arrayBuffer << ", texture " << s.texture << ", active texture " << s.activeTexture << ", blend "
               << s.blend << " (" << s.blendSource << ", " << s.blendDestination << "), depth test " << s.depthTest
               << ", viewport " << s.viewport[0] << ' ' << s.viewport[1] << ' ' << s.viewport[2] << ' '
               << s.viewport[3];
}

BoundState ReadBoundState()
{
    BoundState s{};
    s.program = Integer(GL_CURRENT_PROGRAM);
    s.vertexArray = Integer(GL_VERTEX_ARRAY_BINDING);
    s.arrayBuffer = Integer(GL_ARRAY_BUFFER_BINDING);
    s.activeTexture = Integer(GL_ACTIVE_TEXTURE);
    s.texture = Integer(GL_TEXTURE_BINDING_2D);
    s.blend = glIsEnabled(GL_BLEND);
    s.blendSource = Integer(GL_BLEND_SRC_RGB);
    s.blendDestination = Integer(GL_BLEND_DST_RGB);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetIntegerv(GL_VIEWPORT, s.viewport);
    return s;
}

// Binds one of each, on texture unit 1 beside unit 0's, and leaves the
// depth test on refusing every fragment and a viewport of a corner only:
// text that went through either would not show.
struct FormObjects {
    ShaderGl gl;
    GLuint program = 0, vertexArray = 0, buffer = 0, textures[2] = {};

    void Bind()
    {
        ASSERT_EQ(gl.Load(), nullptr);
        program = SomeProgram(gl);
        gl.UseProgram(program);
        gl.GenVertexArrays(1, &vertexArray);
        gl.BindVertexArray(vertexArray);
        gl.GenBuffers(1, &buffer);
        gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        glGenTextures(2, textures);
        glBindTexture(GL_TEXTURE_2D, textures[0]);
        gl.ActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures[1]);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_NEVER);
        glViewport(0, 0, 8, 8);
    }
    void Free()
    {
        glDepthFunc(GL_LESS);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        gl.ActiveTexture(GL_TEXTURE0);
        gl.UseProgram(0);
        gl.BindVertexArray(0);
        gl.BindBuffer(GL_ARRAY_BUFFER, 0);
        gl.DeleteProgram(program);
        gl.DeleteVertexArrays(1, &vertexArray);
        gl.DeleteBuffers(1, &buffer);
        glDeleteTextures(2, textures);
    }
};

class CoreTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = MakeShownForm<CoreTextForm>();
        SettleEvents();
        ASSERT_TRUE(form->GlRefusal().empty()) << form->GlRefusal();
    }

    // The frame's pixels, top row first, as the window shows them.
    std::vector<Rgb> Frame()
    {
        const CapturedFrame& frame = LastFrame();
        std::vector<Rgb> pixels;
        for (int y = frame.height - 1; y >= 0; --y)
            for (int x = 0; x < frame.width; ++x)
                pixels.push_back(ReadPixel(x, y));
        return pixels;
    }

    DialogRecorder dialogs;
    std::unique_ptr<CoreTextForm> form;
};

constexpr int kX = 12;
constexpr int kY = 30;

TEST_F(CoreTextTest, DrawsTheGlyphsAndNothingElse)
{
    form->RenderFrame();
    const std::vector<Rgb> bare = Frame();
    const std::string text = "Zażółć gęślą";
    int end = 0;
    BoundState before{}, after{};
    FormObjects objects;
    form->text = [&] {
        objects.Bind();
        before = ReadBoundState();
        end = form->DrawTextLine(kX, kY, text, 0x00FFFFFF);
        after = ReadBoundState();
        objects.Free();
    };
    form->RenderFrame();
    const std::vector<Rgb> withText = Frame();
    EXPECT_EQ(end - kX, form->TextWidth(text));
    EXPECT_GT(form->TextWidth(text), 0);
    EXPECT_EQ(after, before);
    EXPECT_NE(before.program, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    ASSERT_EQ(withText.size(), bare.size());
    const int width = LastFrame().width;
    int inside = 0;
    int outside = 0;
    for (std::size_t at = 0; at < bare.size(); ++at) {
        if (withText[at] == bare[at])
            continue;
        const int x = static_cast<int>(at) % width;
        const int y = static_cast<int>(at) / width;
        const bool inLine = x >= kX && x < end && y >= kY && y < kY + form->TextLineHeight();
        ++(inLine ? inside : outside);
    }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    // White over the clear's blue at full coverage.
    EXPECT_NE(std::find(withText.begin(), withText.end(), Rgb{255, 255, 255}), withText.end());
    EXPECT_TRUE(dialogs.records.empty());
}

// A line with no glyph to draw (only spaces) and an empty one move the pen
// and change no pixel.
TEST_F(CoreTextTest, BlankLinesOnlyMoveThePen)
{
    form->RenderFrame();
    const std::vector<Rgb> bare = Frame();
    int ends[2] = {};
    form->text = [&] {
        ends[0] = form->DrawTextLine(kX, kY, "   ", 0x00FFFFFF);
        ends[1] = form->DrawTextLine(kX, kY, "", 0x00FFFFFF);
    };
    form->RenderFrame();
    EXPECT_EQ(Frame(), bare);
    EXPECT_EQ(ends[0], kX + form->TextWidth("   "));
    EXPECT_GT(ends[0], kX);
    EXPECT_EQ(ends[1], kX);
}

}  // namespace
