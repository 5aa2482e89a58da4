// One call from a file to a mipmapped GL texture, in a real context.
#include "GLTexture.h"
#include "GlTestSupport.h"
// After GlTestSupport.h: its Rgb is a type, the pictures' a function.
#include "BmpWriter.h"
#include "KnownPixels.h"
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

// The texture of the bytes, written as a file of that name in a folder of
// its own, which goes again.
unsigned LoadWrittenFile(const std::string& name, const Bytes& bytes, std::string& reason)
{
    const std::string folder = MakeScratchFolder("orvex-gltexture");
    if (folder.empty() || !WriteBytes(folder + "/" + name, bytes)) {
        reason = "the test could not write " + name;
        return 0;
    }
    const unsigned texture = LoadGLTexture(folder + "/" + name, &reason);
    std::filesystem::remove_all(folder);
    return texture;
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
    const TestPicture picture = CatalogueEntry("png-rgba-8.png");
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
    std::string reason;
    const unsigned texture = LoadWrittenFile("levels.png", EncodeRgbaPng(picture), reason);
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

// A BMP's texture memory is made from its header while the pixels decode:
// the same levels as from any other file.
TEST_F(GLTextureTest, BmpLevelsAreTheBoxFilteredPicture)
{
    Image picture;
    picture.width = 3;
    picture.height = 2;
    picture.pixels = {Rgba(0, 0, 0, 255),     Rgba(10, 20, 30, 255), Rgba(255, 0, 0, 255),
                      Rgba(2, 4, 6, 255),     Rgba(12, 22, 31, 255), Rgba(0, 255, 0, 255)};
    std::string reason;
    const unsigned texture = LoadWrittenFile("levels.bmp", EncodeBmp(picture, BmpVariant{}), reason);
    ASSERT_NE(texture, 0u) << reason;

    int width = 0;
    int height = 0;
    EXPECT_EQ(LevelPixels(0, &width, &height), picture.pixels);
    // Red 24 over four rounds to 6, green 46 to 12 (11.5 up), blue 67 to 17.
    EXPECT_EQ(LevelPixels(1, &width, &height), std::vector<std::uint32_t>{Rgba(6, 12, 17, 255)});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glDeleteTextures(1, &texture);
}

// No name is left behind, the binding is as it was, and no box is shown:
// for a file refused at once, and for one whose header is whole but whose
// pixels are cut short, refused only once the GL has made its texture.
TEST_F(GLTextureTest, RefusedFileGivesZeroAndTheReason)
{
    Image picture;
    picture.width = 64;
    picture.height = 64;
    picture.pixels.assign(64 * 64, Rgba(1, 2, 3, 255));
    Bytes cut = EncodeBmp(picture, BmpVariant{});
    cut.resize(cut.size() / 2);
    const std::string folder = MakeScratchFolder("orvex-gltexture");
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(WriteBytes(folder + "/cut.bmp", cut));
    struct Case {
        std::string path;
        const char* reason;
    };
    // A name that is not UTF-8 ("żółw" in ISO 8859-2) is none on Windows,
    // where names are UTF-16; Linux takes its bytes and finds no file.
#ifdef _WIN32
    const char* notUtf8 = "the file name is not valid UTF-8";
#else
    const char* notUtf8 = "no such file";
#endif
    const Case cases[] = {{"/nonexistent-orvex/t.png", "no such file"},
                          {folder + "/cut.bmp", "truncated pixel data"},
                          {folder + "/\xBF\xF3\xB3w.png", notUtf8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GLuint before = 0;
        glGenTextures(1, &before);
        glBindTexture(GL_TEXTURE_2D, before);
        std::string reason;
        EXPECT_EQ(LoadGLTexture(c.path, &reason), 0u);
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(Bound(), static_cast<GLint>(before));
        // The name the GL gives next, made for the refused picture, is none.
        EXPECT_FALSE(glIsTexture(before + 1));
        glDeleteTextures(1, &before);
    }
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(dialogs.records.empty());
}

}  // namespace
