// The overlay after the scene and the text it draws: the glyphs' own
// pixels where they are drawn and nothing else changed, whatever GL state
// the form left, and the GL state after it as it was before.
#include "BuiltInFont.h"
#include "GlState.h"
#include "TestForm.h"
#include "Utf8.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kRed = 0x000000FF;
const std::string kPolish = "zażółć gęślą jaźń";

// A picture in window pixels, top row first, as floats to blend into.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<double> rgb;

    double* At(int x, int y) { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The frame last presented, turned top row first.
Picture Presented()
{
    const CapturedFrame& frame = LastFrame();
    Picture picture{frame.width, frame.height, std::vector<double>(frame.rgb.size())};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            for (int c = 0; c < 3; ++c)
                picture.At(x, y)[c] = frame.rgb[(static_cast<std::size_t>(frame.height - 1 - y) * frame.width + x) * 3 + c];
    return picture;
}

struct PlacedGlyph {
    int left;  // the bitmap's top-left corner in window pixels
    int top;
    const FontGlyph* glyph;
};

// Where each character's bitmap goes: the pen starts at x, the baseline
// lies the font's ascent below y, each glyph moves the pen by its advance.
std::vector<PlacedGlyph> Layout(const std::string& text, int x, int y)
{
    const FontAtlas& font = BuiltInFont();
    std::vector<PlacedGlyph> placed;
    int pen = x;
    for (std::size_t at = 0; at < text.size();) {
        const FontGlyph& glyph = FindGlyph(font, NextCodePoint(text, at));
        placed.push_back({pen + glyph.left, y + font.ascent - glyph.top, &glyph});
        pen += glyph.advance;
    }
    return placed;
}

// The picture with the text blended over it from the atlas's coverage,
// texel for pixel.
Picture WithText(Picture picture, const std::string& text, int x, int y, TColor color)
{
    const FontAtlas& font = BuiltInFont();
    const double ink[3] = {double(color & 0xFF), double((color >> 8) & 0xFF), double((color >> 16) & 0xFF)};
    for (const PlacedGlyph& placed : Layout(text, x, y)) {
        const FontGlyph& glyph = *placed.glyph;
        for (int row = 0; row < glyph.height; ++row)
            for (int column = 0; column < glyph.width; ++column) {
                const int px = placed.left + column;
                const int py = placed.top + row;
                if (px < 0 || py < 0 || px >= picture.width || py >= picture.height)
                    continue;
                const double a =
                    font.coverage[static_cast<std::size_t>(glyph.y + row) * font.width + glyph.x + column] / 255.0;
                double* pixel = picture.At(px, py);
                for (int c = 0; c < 3; ++c)
                    pixel[c] = ink[c] * a + pixel[c] * (1.0 - a);
            }
    }
    return picture;
}

// Pixels further than the blending's rounding from the expected ones.
std::vector<std::string> Mismatches(Picture& expected, Picture& actual)
{
    std::vector<std::string> wrong;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            const double* e = expected.At(x, y);
            const double* a = actual.At(x, y);
            for (int c = 0; c < 3; ++c)
                if (std::fabs(e[c] - a[c]) > 2.0) {
                    char line[96];
                    std::snprintf(line, sizeof line, "(%d, %d) is (%g, %g, %g), not (%.0f, %.0f, %.0f)", x, y, a[0],
                                  a[1], a[2], e[0], e[1], e[2]);
                    wrong.push_back(line);
                    break;
                }
        }
    return wrong;
}

// The pixels that the text covers fully: the colour itself shows.
int SolidPixels(const std::string& text, int x, int y)
{
    const FontAtlas& font = BuiltInFont();
    int solid = 0;
    for (const PlacedGlyph& placed : Layout(text, x, y))
        for (int row = 0; row < placed.glyph->height; ++row)
            for (int column = 0; column < placed.glyph->width; ++column)
                solid += font.coverage[static_cast<std::size_t>(placed.glyph->y + row) * font.width +
                                       placed.glyph->x + column] == 255;
    return solid;
}

class OverlayTest : public OrvexTest {
protected:
    void SetUp() override
    {
        OrvexTest::SetUp();
        form->SetKolorTla(kBlue);
    }

    // The frame with the overlay drawing the text, and where its line ended.
    Picture FrameWithText(const std::string& text, int x, int y, const std::function<void()>& before = {})
    {
        form->overlay = [=] {
            if (before)
                before();
            lineEnd = form->DrawTextLine(x, y, text, kRed);
        };
        form->RenderFrame();
        form->overlay = nullptr;
        return Presented();
    }

    Picture Plain()
    {
        form->RenderFrame();
        return Presented();
    }

    int lineEnd = 0;
};

struct TextCase {
    const char* name;
    std::string text;
    int x;
    int y;
};
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextPicture : public OverlayTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextPicture, GlyphsWhereDrawnNothingElseChanged)
{
    const TextCase& c = GetParam();
    Picture expected = WithText(Plain(), c.text, c.x, c.y, kRed);
    Picture drawn = FrameWithText(c.text, c.x, c.y);
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
    EXPECT_GT(SolidPixels(c.text, c.x, c.y), 0);
    EXPECT_EQ(lineEnd, c.x + form->TextWidth(c.text));
}

const TextCase kTextCases[] = {
    {"Polish", kPolish, 4, 20},
    {"PolishCapitals", "ĄĆĘŁŃÓŚŹŻ", 4, 50},
    {"LatinOne", "ÀÆÇÐÑØÞßåðñ÷ÿ¿¡", 2, 2},
    {"LatinExtendedA", "ĀăĉĎđĦĲĸĿŉŊœŘšŦŮŴŷž", 0, 80},
    {"Punctuation", "„Tak” – 5 € …", 10, 100},
    // an ill-formed byte and a character the font lacks show as U+FFFD
    {"Replacement", "a\xFF" "b\xE4\xB8\x80" "c", 30, 60},
    {"CutByTheEdges", kPolish, -7, 112},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextPicture, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

// What a form may have left in the GL state when it draws text.
struct StartCase {
    const char* name;
    void (*leave)(GLuint texture);
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

void TheOverlaysOwn(GLuint) {}

void MatricesAndTexture(GLuint texture)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-1, 1, -1, 1, 1, 10);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(3.0f, 1.0f, -2.0f);
    glMatrixMode(GL_TEXTURE);
    glScalef(2.0f, 0.5f, 1.0f);
    glViewport(10, 10, 20, 20);
}

void Rasterisation(GLuint)
{
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_NEVER);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_NEVER, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glColorMask(GL_FALSE, GL_TRUE, GL_FALSE, GL_TRUE);
    glEnable(GL_POLYGON_SMOOTH);
    glEnable(GL_COLOR_LOGIC_OP);
    glLogicOp(GL_XOR);
    glBlendFunc(GL_ONE, GL_ONE);
    glLineWidth(3.0f);
}

void LightsFogAndColour(GLuint)
{
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_FOG);
    glFogf(GL_FOG_MODE, static_cast<GLfloat>(GL_EXP));
    glFogf(GL_FOG_DENSITY, 5.0f);
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    glTexCoord4f(0.5f, 0.5f, 0.0f, 2.0f);
    glNormal3f(0.0f, 1.0f, 0.0f);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_CLIP_PLANE0);
    const GLdouble nothing[] = {0.0, 0.0, 0.0, -1.0};
    glClipPlane(GL_CLIP_PLANE0, nothing);
}

const GLfloat kVertices[] = {0.0f, 0.0f, 0.0f};

void PixelStoreAndArrays(GLuint)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 3);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 2);
    glPixelTransferf(GL_ALPHA_SCALE, 0.25f);
    glPixelTransferf(GL_ALPHA_BIAS, 0.5f);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, kVertices);
    glEnableClientState(GL_COLOR_ARRAY);
}

void EverythingAtOnce(GLuint texture)
{
    MatricesAndTexture(texture);
    Rasterisation(texture);
    LightsFogAndColour(texture);
    PixelStoreAndArrays(texture);
}

const StartCase kStartCases[] = {
    {"TheOverlaysOwn", TheOverlaysOwn},
    {"MatricesAndTexture", MatricesAndTexture},
    {"Rasterisation", Rasterisation},
    {"LightsFogAndColour", LightsFogAndColour},
    {"PixelStoreAndArrays", PixelStoreAndArrays},
    {"EverythingAtOnce", EverythingAtOnce},
};

// A texture of the form's own, with parameters that the text's must not
// take or change.
class FormTexture {
public:
    FormTexture()
    {
        glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        const GLubyte texels[4 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    ~FormTexture() { glDeleteTextures(1, &name); }
    FormTexture(const FormTexture&) = delete;
    FormTexture& operator=(const FormTexture&) = delete;

    GLuint name = 0;
};

class TextOverState : public OverlayTest, public ::testing::WithParamInterface<StartCase> {};

// The first line of a form's context makes the glyph texture; the second
// finds it made: both leave the state as they found it.
TEST_P(TextOverState, StateAfterEqualsStateBeforeAndTheTextStillShows)
{
    FormTexture texture;
    std::vector<std::vector<std::string>> differences;
    GLenum error = GL_NO_ERROR;
    const auto drawTwice = [&] {
        GetParam().leave(texture.name);
        for (int line = 0; line < 2; ++line) {
            const GlState before = ReadGlState();
            form->DrawTextLine(4, 20 + 40 * line, kPolish, kRed);
            differences.push_back(GlStateDifferences(before, ReadGlState()));
        }
        error = glGetError();
    };
    Picture expected = WithText(WithText(Plain(), kPolish, 4, 20, kRed), kPolish, 4, 60, kRed);
    form->overlay = drawTwice;
    form->RenderFrame();
    form->overlay = nullptr;
    Picture drawn = Presented();

    for (const auto& lineDifferences : differences)
        EXPECT_EQ(lineDifferences, std::vector<std::string>{});
    EXPECT_EQ(error, static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(States, TextOverState, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Each form draws its text from a glyph texture of its own context, which
// lives as long as the form: a second form's text is whole, before and
// after the first form has gone.
TEST_F(OverlayTest, EachFormHasItsOwnGlyphs)
{
    FrameWithText(kPolish, 4, 20);
    auto second = std::make_unique<TestForm>(nullptr, 220);
    second->Create();
    second->Show();
    SettleEvents();
    FormTexture formsOwn;  // takes the texture name the first form's glyphs have
    second->SetKolorTla(kBlue);
    const auto drawnBy = [](TestForm& drawing) {
        drawing.overlay = [&drawing] { drawing.DrawTextLine(4, 20, kPolish, kRed); };
        drawing.RenderFrame();
        drawing.overlay = nullptr;
        return Presented();
    };
    second->RenderFrame();
    Picture expected = WithText(Presented(), kPolish, 4, 20, kRed);

    Picture drawn = drawnBy(*second);
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
    form.reset();
    second->MakeOwnContextCurrent();
    drawn = drawnBy(*second);
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
}

// A lit square with the room, both sets of axes, fog and texturing on:
// the frame's own state, with all the features it keeps between frames.
class OverlayFrame : public OverlayTest {
protected:
    void SetUp() override
    {
        OverlayTest::SetUp();
        form->NieruchomyPokoj = true;
        form->ShowAxes = true;
        form->Phi = 30.0f;
        form->scene = LitGreySquare;
        form->SetMgla(true);
    }
};

// The back buffer as drawn so far, top row first.
Picture BackBuffer(int width, int height)
{
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    Picture picture{width, height, std::vector<double>(rgb.size())};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                picture.At(x, y)[c] = rgb[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3 + c];
    return picture;
}

// Without an overlay of the form's, a frame is its steps and no more: the
// same picture, and the same state after it, as the steps issued straight.
TEST_F(OverlayFrame, WithoutAnOverlayTheFrameIsItsStepsAlone)
{
    form->RenderFrame();
    const Picture framed = Presented();
    const GlState framedState = ReadGlState();

    glClearColor(0.0f, 0.0f, 1.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glColor3f(0.0f, 0.0f, 1.0f);
    form->DrawRoom(24.9f, 3.0f);
    gluLookAt(0.0, 0.0, form->R, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glColor3ub(255, 255, 255);
    form->DrawAxes(1.0f);
    glTranslatef(0.0f, 0.0f, 0.0f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(0.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    LitGreySquare();
    glDisable(GL_TEXTURE_2D);
    glColor3ub(100, 100, 255);
    form->DrawAxes(1.0f);
    glFlush();
    const GlState stepsState = ReadGlState();
    const Picture steps = BackBuffer(framed.width, framed.height);

    EXPECT_EQ(framed.rgb, steps.rgb);
    EXPECT_EQ(GlStateDifferences(stepsState, framedState), std::vector<std::string>{});
}

// The overlay comes after the scene, over it, on the whole client area in
// window pixels: a quad on whole pixels covers exactly its pixels.
TEST_F(OverlayFrame, DrawnAfterTheSceneInWindowPixels)
{
    std::vector<std::string> order;
    form->scene = [&order] {
        order.push_back("scene");
        LitGreySquare();
    };
    form->overlay = [&order] {
        order.push_back("overlay");
        glColor3ub(0, 255, 0);
        glBegin(GL_QUADS);
        glVertex2i(0, 0);
        glVertex2i(0, 5);
        glVertex2i(10, 5);
        glVertex2i(10, 0);
        glEnd();
    };
    form->RenderFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"scene", "overlay"}));
    const int top = form->ClientHeight() - 1;  // ReadPixel counts from the bottom
    EXPECT_EQ(ReadPixel(0, top), (Rgb{0, 255, 0}));
    EXPECT_EQ(ReadPixel(9, top - 4), (Rgb{0, 255, 0}));
    EXPECT_FALSE(ReadPixel(10, top) == (Rgb{0, 255, 0}));
    EXPECT_FALSE(ReadPixel(0, top - 5) == (Rgb{0, 255, 0}));
}

// Text over the whole scene changes its own pixels only, and the frames
// after it, and the state they leave, are those of frames that never had
// an overlay.
TEST_F(OverlayFrame, LeavesTheSceneAndTheNextFrameAsTheyWere)
{
    const Picture reference = Plain();
    const GlState referenceState = ReadGlState();
    FormTexture texture;

    Picture expected = WithText(reference, kPolish, 4, 20, kRed);
    Picture drawn = FrameWithText(kPolish, 4, 20, [&texture] { EverythingAtOnce(texture.name); });
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
    EXPECT_EQ(GlStateDifferences(referenceState, ReadGlState()), std::vector<std::string>{});

    Picture after = Plain();
    Picture plain = reference;
    EXPECT_EQ(after.rgb, plain.rgb);
    EXPECT_EQ(GlStateDifferences(referenceState, ReadGlState()), std::vector<std::string>{});
}

// A line drawn from the scene, under its perspective, depth test and
// texturing, still lands in window pixels over what was drawn before it.
TEST_F(OverlayFrame, TextFromTheSceneLandsInWindowPixels)
{
    form->scene = nullptr;
    form->ShowAxes = false;
    form->NieruchomyPokoj = false;
    Picture expected = WithText(Plain(), kPolish, 4, 20, kRed);
    GlState before;
    GlState after;
    form->scene = [&] {
        before = ReadGlState();
        form->DrawTextLine(4, 20, kPolish, kRed);
        after = ReadGlState();
    };
    form->RenderFrame();
    Picture drawn = Presented();
    EXPECT_EQ(Mismatches(expected, drawn), std::vector<std::string>{});
    EXPECT_EQ(GlStateDifferences(before, after), std::vector<std::string>{});
}

}  // namespace
