// One call from a file to a mipmapped GL texture, in a real context.
#include "GLTexture.h"
#include "GlTestSupport.h"
#include "Orvex.h"
#include "PngWriter.h"
#include "ScratchFolder.h"
#include "TextureTestSupport.h"

#include <GL/gl.h>

#include <filesystem>

namespace {

class PlainForm : public TOrvex {
public:
    explicit PlainForm(TComponent* owner) : TOrvex(owner, Resource()) {}
    void DrawScene() override {}

private:
    static TFormResource Resource()
    {
        TFormResource resource;
        resource.Width = 64;
        resource.Height = 48;
        resource.Caption = "Form1";
        return resource;
    }
};

std::vector<std::uint32_t> LevelPixels(int level, int* width, int* height)
{
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, height);
    std::vector<std::uint32_t> pixels(std::size_t(*width) * *height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    if (!pixels.empty())
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

GLint Bound()
{
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    return bound;
}

class GLTextureTest : public ::testing::Test {
protected:
    void SetUp() override { form = MakeShownForm<PlainForm>(); }
    void TearDown() override { form.reset(); }

    DialogRecorder dialogs;
    std::unique_ptr<PlainForm> form;
};

// A picture of odd sides keeps its size and its alpha; the levels go down
// to 1 x 1 and the minification uses them.
TEST_F(GLTextureTest, MakesTheBoundMipmappedTextureWithTheFilesAlpha)
{
    const TestPicture picture = [] {
        for (TestPicture& p : TestPictures())
            if (p.fileName == "png-rgba-8.png")
                return p;
        return TestPicture{};
    }();
    std::string reason;
    const unsigned texture = LoadGLTexture(GeneratedPath("png-rgba-8.png"), &reason);

    ASSERT_NE(texture, 0u) << reason;
    EXPECT_EQ(Bound(), static_cast<GLint>(texture));
    int width = 0;
    int height = 0;
    EXPECT_EQ(LevelPixels(0, &width, &height), picture.expected.pixels);
    EXPECT_EQ(width, 5);
    EXPECT_EQ(height, 3);
    LevelPixels(2, &width, &height);
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 1);
    GLint minFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    EXPECT_EQ(minFilter, GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_TRUE(dialogs.records.empty());
    glDeleteTextures(1, &texture);
}

// Every level below the picture is the one above it through a 2 x 2 box
// filter, alpha included; the picture's odd sides leave its last column
// and its last row (white here) out of level 1.
TEST_F(GLTextureTest, LevelsBelowAreBoxFilteredWithTheirAlpha)
{
    const std::uint32_t w = Rgba(255, 255, 255, 255);
    Image picture;
    picture.width = 5;
    picture.height = 3;
    picture.pixels = {
        Rgba(0, 100, 200, 255), Rgba(4, 100, 200, 0), Rgba(40, 0, 0, 10),  Rgba(40, 0, 0, 10),  w,
        Rgba(1, 101, 200, 255), Rgba(1, 100, 201, 0), Rgba(40, 0, 0, 12),  Rgba(41, 1, 0, 12),  w,
        w,                      w,                    w,                   w,                   w,
    };
    const std::string folder = MakeScratchFolder("orvex-gltexture");
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/levels.png";
    ASSERT_TRUE(WriteBytes(path, EncodeRgbaPng(picture)));
    std::string reason;
    const unsigned texture = LoadGLTexture(path, &reason);
    std::filesystem::remove_all(folder);
    ASSERT_NE(texture, 0u) << reason;

    int width = 0;
    int height = 0;
    EXPECT_EQ(LevelPixels(0, &width, &height), picture.pixels);
    // Red 6, green 401, blue 801, alpha 510 over four; then 161, 1, 0, 44.
    EXPECT_EQ(LevelPixels(1, &width, &height),
              (std::vector<std::uint32_t>{Rgba(2, 100, 200, 128), Rgba(40, 0, 0, 11)}));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    // One row: each pixel pairs with itself below, so the two are averaged.
    EXPECT_EQ(LevelPixels(2, &width, &height), std::vector<std::uint32_t>{Rgba(21, 50, 100, 70)});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &texture);
}

// The program's unpacking would shear rows of 5 pixels; the call neither
// uses it nor changes it.
TEST_F(GLTextureTest, IgnoresAndKeepsTheProgramsUnpacking)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 9);
    const unsigned texture = LoadGLTexture(GeneratedPath("tga-32-alpha.tga"));
    ASSERT_NE(texture, 0u);
    GLint alignment = 0;
    GLint rowLength = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, 9);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels = LevelPixels(0, &width, &height);
    EXPECT_EQ(pixels, AlphaImage(19, 3).pixels);
    glDeleteTextures(1, &texture);
}

// No name is left behind, the binding is as it was, and no box is shown.
TEST_F(GLTextureTest, RefusedFileGivesZeroAndTheReason)
{
    GLuint before = 0;
    glGenTextures(1, &before);
    glBindTexture(GL_TEXTURE_2D, before);
    std::string reason;
    EXPECT_EQ(LoadGLTexture("/nonexistent-orvex/t.png", &reason), 0u);
    EXPECT_EQ(reason, "no such file");
    EXPECT_EQ(Bound(), static_cast<GLint>(before));
    EXPECT_TRUE(dialogs.records.empty());
    glDeleteTextures(1, &before);
}

}  // namespace
