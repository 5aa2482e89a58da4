#include "ScratchFolder.h"
#include "TestForm.h"

#include "GlSurfaceFaults.h"
#include "WholeFileFaults.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// stb_image reads every format a frame is saved as, by the file's bytes.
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

struct FormatCase {
    const char* name;
    std::uint8_t first[4];  // the first bytes the format's files begin with
    std::size_t count;
    int tolerance;          // largest channel difference read back
};

void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class SaveFrameFormat : public SaveFrameTest, public ::testing::WithParamInterface<FormatCase> {};

// Each format by its extension in any letter case, read back by another
// decoder: the same picture, top row first.
TEST_P(SaveFrameFormat, WritesTheFormatTheExtensionNames)
{
    const FormatCase& c = GetParam();
    std::string reason;
    ASSERT_TRUE(form->SaveFrame(File(c.name), &reason)) << reason;
    std::ifstream in(File(c.name), std::ios::binary);
    std::vector<std::uint8_t> start(c.count);
    in.read(reinterpret_cast<char*>(start.data()), static_cast<std::streamsize>(c.count));
    EXPECT_EQ(start, std::vector<std::uint8_t>(c.first, c.first + c.count));
    const PngPicture picture = ReadPng(File(c.name));
    ASSERT_EQ(picture.width, form->ClientWidth());
    ASSERT_EQ(picture.height, form->ClientHeight());
    const std::vector<std::uint8_t> drawn = CapturedTopDown();
    int largest = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        largest = std::max(largest, std::abs(int(drawn[i]) - int(picture.rgb[i])));
    EXPECT_LE(largest, c.tolerance);
}

// libjpeg writes the frame without chroma subsampling; wine's WIC encoder
// keeps its own 4:2:0, whose chroma blocks straddle the line where the
// green half meets the red one. A picture upside down or with red and
// blue swapped is 255 levels off either way.
#ifdef _WIN32
constexpr int kJpegTolerance = 160;
#else
constexpr int kJpegTolerance = 48;
#endif

INSTANTIATE_TEST_SUITE_P(
    Extensions, SaveFrameFormat,
    ::testing::Values(FormatCase{"frame.png", {0x89, 'P', 'N', 'G'}, 4, 0},
                      FormatCase{"FRAME.PNG", {0x89, 'P', 'N', 'G'}, 4, 0},
                      FormatCase{"frame.bmp", {'B', 'M'}, 2, 0},
                      FormatCase{"frame.Bmp", {'B', 'M'}, 2, 0},
                      FormatCase{"frame.tga", {0, 0, 10}, 3, 0},
                      FormatCase{"frame.TGA", {0, 0, 10}, 3, 0},
                      FormatCase{"frame.jpg", {0xFF, 0xD8}, 2, kJpegTolerance},
                      FormatCase{"frame.JPEG", {0xFF, 0xD8}, 2, kJpegTolerance},
                      FormatCase{"frame.jpe", {0xFF, 0xD8}, 2, kJpegTolerance}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

struct RefusalCase {
    const char* name;
    std::string path;     // inside the test's folder unless absolute
    const char* reason;   // after the path as given
    bool draws;           // the refusal comes after the frame is drawn
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class SaveFrameRefusal : public SaveFrameTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveFrameRefusal, GivesTheReasonAndWritesNothing)
{
    const RefusalCase& c = GetParam();
    fs::create_directory(File("folder.png"));
    const std::string path = c.path[0] == '/' ? c.path : File(c.path.c_str());
    std::string reason;
    EXPECT_FALSE(form->SaveFrame(path, &reason));
    EXPECT_EQ(reason, (c.draws ? "cannot write " : "cannot save a frame as ") + path + c.reason);
    EXPECT_EQ(form->frames, c.draws ? 1 : 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "only the folder made by the test";
}

constexpr const char* kExtensions = ": the name must end in .png, .bmp, .tga, .jpg or .jpeg";
// A folder named "żółw" in ISO 8859-2: Windows, whose names are UTF-16,
// refuses the name itself; Linux takes its bytes and finds no such folder.
#ifdef _WIN32
constexpr const char* kNotUtf8 = ": the file name is not valid UTF-8";
#else
constexpr const char* kNotUtf8 = ": No such file or directory";
#endif

INSTANTIATE_TEST_SUITE_P(
    Paths, SaveFrameRefusal,
    ::testing::Values(RefusalCase{"MissingFolder", "/nonexistent-orvex/frame.png", ": No such file or directory", true},
                      RefusalCase{"FolderUnderTheName", "folder.png", ": not a regular file", true},
                      RefusalCase{"UnknownExtension", "frame.gif", kExtensions, false},
                      RefusalCase{"NoExtension", "frame", kExtensions, false},
                      RefusalCase{"ExtensionNotLast", "frame.png.txt", kExtensions, false},
                      RefusalCase{"DotInTheFolderOnly", "folder.png/frame", kExtensions, false},
                      RefusalCase{"NameNotUtf8", "\xBF\xF3\xB3w/frame.png", kNotUtf8, true}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A file whose bytes were all written and flushed but whose close fails
// is not saved: the old picture stays, and nothing is left beside it.
TEST_F(SaveFrameTest, FailedCloseKeepsTheOldFile)
{
    const std::string path = File("frame.png");
    std::ofstream(path, std::ios::binary) << "the old picture";
    FileFaults().close = true;
    std::string reason;
    const bool saved = form->SaveFrame(path, &reason);
    FileFaults().close = false;

    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, "cannot write " + path + ": Input/output error");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A device, the file-size limit and symbolic links are Linux's.
#ifndef _WIN32
INSTANTIATE_TEST_SUITE_P(Devices, SaveFrameRefusal,
                         ::testing::Values(RefusalCase{"Device", "/dev/full", kExtensions, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A write that fails part way, as on a full disk: the file-size limit
// makes the kernel refuse the bytes past it. The picture that was there
// stays, and no temporary file is left beside it.
TEST_F(SaveFrameTest, FailedWriteKeepsTheOldFile)
{
    const std::string path = File("frame.bmp");
    {
        std::ofstream old(path, std::ios::binary);
        old << "the old picture";
    }
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    struct rlimit small = previous;
    small.rlim_cur = 4096;
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string reason;
    const bool saved = form->SaveFrame(path, &reason);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(reason, "cannot write " + path + ": File too large");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// The new picture takes the old one's place with its permissions, and a
// link to it stays a link.
TEST_F(SaveFrameTest, ReplacesAFileInPlace)
{
    const std::string path = File("frame.png");
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(path, File("link.png"));
    ASSERT_TRUE(form->SaveFrame(File("link.png")));
    EXPECT_TRUE(fs::is_symlink(File("link.png")));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(ReadPng(path).rgb, CapturedTopDown());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}
#endif

TEST(SaveFrame, WithoutAContextSavesNothing)
{
    DialogRecorder dialogs;
    GlFaults().makeCurrent = true;
    TestForm form(nullptr);
    form.Create();
    GlFaults().makeCurrent = false;
    form.Show();
    const std::string path = "/tmp/orvex-no-context.png";
    std::string reason;
    EXPECT_FALSE(form.SaveFrame(path, &reason));
    EXPECT_EQ(reason, "no OpenGL context: there is no frame to save");
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
