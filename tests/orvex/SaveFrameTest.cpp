/*
 * Saves rendered frames to PNG files and reads them back with stb_image, comparing them with the
 * captured back buffer and with single pixels. The fixture gives each test a scratch folder and a
 * scene whose halves differ in colour, so a flipped picture cannot pass. Calls to SaveFrame draw a
 * frame themselves, which the tests check through the form's frame counter. The later tests cover
 * the GL state left after a save, a throwing scene, paths that cannot be written and a form
 * without a context.
 */
#include "ScratchFolder.h"
#include "TestForm.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

// Stays 0 by 0 with no bytes when the file cannot be read, so callers check the size or rgb before
// taking pixels.
struct PngPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first
};

PngPicture ReadPng(const std::string& path)
{
    PngPicture picture;
    int channels = 0;
    // The last argument makes stb_image deliver three bytes a pixel whatever the file holds;
    // channels only receives the file's own count.
    stbi_uc* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (pixels)
        picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
}

// The captured back buffer (bottom row first) turned the way files hold it.
std::vector<std::uint8_t> CapturedTopDown()
{
    // Rows are copied from the last to the first: with a height of 3, rows 2, 1, 0 become 0, 1, 2.
    const CapturedFrame& frame = LastFrame();
    const std::size_t row = static_cast<std::size_t>(frame.width) * 3;
    std::vector<std::uint8_t> rgb;
    for (int y = frame.height - 1; y >= 0; --y)
        rgb.insert(rgb.end(), frame.rgb.begin() + static_cast<long>(y * row),
                   frame.rgb.begin() + static_cast<long>((y + 1) * row));
    return rgb;
}

// Here y counts down from the top and nothing checks the range. In a picture 100 wide, (5, 5)
// starts at byte (5 * 100 + 5) * 3 = 1515.
Rgb PixelAt(const PngPicture& picture, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
    return {picture.rgb[at], picture.rgb[at + 1], picture.rgb[at + 2]};
}

// Unlit flat colours: a green band over the upper half of the window, so
// that a picture stored upside down shows.
void UpperHalfGreen()
{
    DrawFlat([] {
        glColor3ub(0, 255, 0);
        glRectf(-1.0f, 0.0f, 1.0f, 1.0f);
    });
}

class SaveFrameTest : public OrvexTest {
protected:
    void SetUp() override
    {
        OrvexTest::SetUp();
        folder = MakeScratchFolder("orvex-save");
        ASSERT_FALSE(folder.empty());
        form->scene = UpperHalfGreen;
        // The low byte of the colour is red, so 0x000000FF gives the {255, 0, 0} expected below
        // the green band.
        form->SetKolorTla(0x000000FF);
        // Frames drawn during set-up must not count: the tests expect exactly 1 after one save.
        form->frames = 0;
    }
    void TearDown() override
    {
        fs::remove_all(folder);
        OrvexTest::TearDown();
    }
    std::string File(const char* name) const { return folder + "/" + name; }

    std::string folder;
};

TEST_F(SaveFrameTest, WritesTheFrameJustDrawnTopRowFirst)
{
    std::string reason;
    ASSERT_TRUE(form->SaveFrame(File("frame.png"), &reason)) << reason;
    EXPECT_EQ(form->frames, 1);
    const PngPicture picture = ReadPng(File("frame.png"));
    ASSERT_EQ(picture.width, form->ClientWidth());
    ASSERT_EQ(picture.height, form->ClientHeight());
    EXPECT_EQ(picture.rgb, CapturedTopDown());
    EXPECT_EQ(PixelAt(picture, 5, 5), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(picture, 5, picture.height - 5), (Rgb{255, 0, 0}));
}

TEST_F(SaveFrameTest, ShowsAChangeMadeJustBefore)
{
    ASSERT_TRUE(form->SaveFrame(File("red.png")));
    form->SetKolorTla(0x00FF0000);
    ASSERT_TRUE(form->SaveFrame(File("blue.png")));
    const PngPicture picture = ReadPng(File("blue.png"));
    ASSERT_FALSE(picture.rgb.empty());
    EXPECT_EQ(PixelAt(picture, 5, picture.height - 5), (Rgb{0, 0, 255}));
}

// Packing and a read buffer of the program's own, the rows wider than the
// picture's, neither spoil the saved picture nor are lost by the save.
TEST_F(SaveFrameTest, KeepsTheProgramsPackingAndReadBuffer)
{
    glPixelStorei(GL_PACK_ALIGNMENT, 8);
    // For a width of 200 these settings make a row 203 * 3 = 609 bytes, padded to 616, instead of
    // 600; a save that used them would misplace every row after the first.
    glPixelStorei(GL_PACK_ROW_LENGTH, form->ClientWidth() + 3);
    glReadBuffer(GL_FRONT);
    ASSERT_TRUE(form->SaveFrame(File("frame.png")));
    GLint alignment = 0;
    GLint rowLength = 0;
    GLint readBuffer = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_READ_BUFFER, &readBuffer);
    // GL's usual values go back only after the current ones have been read for the checks below.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadBuffer(GL_BACK);
    EXPECT_EQ(alignment, 8);
    EXPECT_EQ(rowLength, form->ClientWidth() + 3);
    EXPECT_EQ(readBuffer, GL_FRONT);
    EXPECT_EQ(ReadPng(File("frame.png")).rgb, CapturedTopDown());
}

// The request ends with the frame, also when the scene throws: the frames
// after it read nothing back into a picture that is gone.
TEST_F(SaveFrameTest, ThrowingSceneEndsTheRequest)
{
    form->scene = [] { throw std::runtime_error("scene"); };
    EXPECT_THROW(form->SaveFrame(File("frame.png")), std::runtime_error);
    form->scene = UpperHalfGreen;
    form->RenderFrame();
    EXPECT_FALSE(fs::exists(File("frame.png")));
    // ReadPixel counts y from the bottom, unlike PixelAt, so (5, 5) lies in the red background.
    EXPECT_EQ(ReadPixel(5, 5), (Rgb{255, 0, 0}));
}

// An empty path stands for the scratch folder, which does not exist yet when the parameters are
// made.
struct UnwritableCase {
    const char* name;
    std::string path;
};

void PrintTo(const UnwritableCase& c, std::ostream* out) { *out << c.name; }

class SaveFrameRefusal : public SaveFrameTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(SaveFrameRefusal, ReportsThePathAndFails)
{
    const std::string path = GetParam().path.empty() ? folder : GetParam().path;
    std::string reason;
    EXPECT_FALSE(form->SaveFrame(path, &reason));
    EXPECT_NE(reason.find("Nie udało się zapisać pliku " + path), std::string::npos) << reason;
    // The frame is drawn even though the write fails.
    EXPECT_EQ(form->frames, 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFrameRefusal,
                         ::testing::Values(UnwritableCase{"MissingFolder", "/nonexistent-orvex/frame.png"},
                                           UnwritableCase{"Folder", ""}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });

// A device that takes no byte: Linux's.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(Devices, SaveFrameRefusal, ::testing::Values(UnwritableCase{"FullDevice", "/dev/full"}),
                         [](const ::testing::TestParamInfo<UnwritableCase>& info) { return info.param.name; });
#endif

TEST(SaveFrame, WithoutAContextSavesNothing)
{
    DialogRecorder dialogs;
    // The fault covers Create alone and is cleared at once, because it is shared state that would
    // reach later forms.
    GlFaults().makeCurrent = true;
    TestForm form(nullptr);
    form.Create();
    GlFaults().makeCurrent = false;
    form.Show();
    const std::string path = "/tmp/orvex-no-context.png";
    std::string reason;
    EXPECT_FALSE(form.SaveFrame(path, &reason));
    EXPECT_NE(reason.find("Brak kontekstu"), std::string::npos) << reason;
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
