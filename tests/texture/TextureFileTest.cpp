// The loader's access to files: what opens and what does not, with the
// reason the log line gives, for UTF-8 names on every system.
#include "FileBytes.h"
#include "FilePicture.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace orvex;

namespace {

namespace fs = std::filesystem;

// Windows' names are UTF-16: a name that is not UTF-8 names no file there.
// Linux takes any bytes, and no file of the folder has such a name.
#ifdef _WIN32
constexpr const char* kNotUtf8 = "the file name is not valid UTF-8";
#else
constexpr const char* kNotUtf8 = "no such file";
#endif

// A fresh folder for each test, removed after it.
class TextureFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("orvex-files-" + std::string(test->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The UTF-8 name of name inside the folder, as a user passes it.
    std::string PathOf(const std::string& name) const
    {
        return (folder_ / fs::u8path(name)).u8string();
    }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(folder_ / fs::u8path(name), std::ios::binary) << bytes;
    }

    std::string MakeFolder(const std::string& name) const
    {
        fs::create_directory(folder_ / fs::u8path(name));
        return PathOf(name);
    }

private:
    fs::path folder_;
};

std::string ViewText(const FileBytes& bytes)
{
    const ByteView view = bytes.View();
    return view.Size() ? std::string(reinterpret_cast<const char*>(view.At(0)), view.Size()) : "";
}

TEST_F(TextureFileTest, RegularFileGivesItsBytes)
{
    Write("t.bmp", std::string("BM\0\x01\xFF", 5));
    FileBytes bytes;

    ASSERT_TRUE(bytes.Open(PathOf("t.bmp")));

    EXPECT_EQ(ViewText(bytes), std::string("BM\0\x01\xFF", 5));
}

TEST_F(TextureFileTest, PolishNameOpens)
{
    Write("żółta tekstura.bmp", "zawartość");
    FileBytes bytes;

    ASSERT_TRUE(bytes.Open(PathOf("żółta tekstura.bmp")));

    EXPECT_EQ(ViewText(bytes), "zawartość");
}

TEST_F(TextureFileTest, EmptyFileIsAnEmptyView)
{
    Write("t.jpg", "");
    FileBytes bytes;

    ASSERT_TRUE(bytes.Open(PathOf("t.jpg")));

    EXPECT_EQ(bytes.View().Size(), 0u);
}

TEST_F(TextureFileTest, SecondOpenReplacesTheFirstFile)
{
    Write("a.bmp", "first");
    Write("b.bmp", "second");
    FileBytes bytes;
    ASSERT_TRUE(bytes.Open(PathOf("a.bmp")));

    ASSERT_TRUE(bytes.Open(PathOf("b.bmp")));

    EXPECT_EQ(ViewText(bytes), "second");
}

struct UnreadableCase {
    const char* label;
    const char* reason;
    std::function<std::string(const TextureFileTest&)> path;
};

void PrintTo(const UnreadableCase& c, std::ostream* out)
{
    *out << c.label;
}

class UnreadableTest : public TextureFileTest,
                       public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableTest, DoesNotOpenAndSaysWhy)
{
    const UnreadableCase& c = GetParam();
    const std::string path = c.path(*this);
    FileBytes bytes;

    EXPECT_FALSE(bytes.Open(path));

    EXPECT_EQ(bytes.View().Size(), 0u);
    EXPECT_EQ(WhyUnreadable(path), c.reason);
}

std::string CaseName(const ::testing::TestParamInfo<UnreadableCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(
    Names, UnreadableTest,
    ::testing::Values(
        UnreadableCase{"Missing", "no such file",
                       [](const TextureFileTest& t) { return t.PathOf("t.bmp"); }},
        UnreadableCase{"MissingPolish", "no such file",
                       [](const TextureFileTest& t) { return t.PathOf("żółw.jpg"); }},
        UnreadableCase{"InMissingFolder", "no such file",
                       [](const TextureFileTest& t) { return t.PathOf("brak/t.bmp"); }},
        UnreadableCase{"Folder", "not a regular file",
                       [](const TextureFileTest& t) { return t.MakeFolder("d.bmp"); }},
        // The folder followed by names that are not UTF-8: "żółw" in
        // ISO 8859-2, a lead byte cut short, a surrogate written out.
        UnreadableCase{"Latin2Name", kNotUtf8,
                       [](const TextureFileTest& t) { return t.PathOf("") + "\xBF\xF3\xB3w.bmp"; }},
        UnreadableCase{"CutShortName", kNotUtf8,
                       [](const TextureFileTest& t) { return t.PathOf("") + "t\xC5.bmp"; }},
        UnreadableCase{"SurrogateName", kNotUtf8,
                       [](const TextureFileTest& t) { return t.PathOf("") + "\xED\xA0\x80.bmp"; }}),
    CaseName);

// Another program cutting the file short while it is held: Linux lets it,
// and the decode is refused as truncated, never ended by SIGBUS; Windows
// refuses to cut a file with a mapped view, and the picture is whole.
TEST_F(TextureFileTest, FileCutWhileHeldIsRefusedOrCannotBeCut)
{
    // A 64 x 64 BMP of 24 bits: a header of 54 bytes and 12 KiB of pixels.
    std::string bmp(54 + 64 * 64 * 3, '\x40');
    const std::uint8_t header[] = {'B', 'M', 0x36, 0x30, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0,
                                   64, 0, 0, 0, 64, 0, 0, 0, 1, 0, 24, 0};
    bmp.replace(0, sizeof header, reinterpret_cast<const char*>(header), sizeof header);
    bmp.replace(sizeof header, 54 - sizeof header, 54 - sizeof header, '\0');
    Write("t.bmp", bmp);
    FileBytes bytes;
    ASSERT_TRUE(bytes.Open(PathOf("t.bmp")));

    std::error_code cut;
    fs::resize_file(fs::u8path(PathOf("t.bmp")), 100, cut);
    Picture picture;
    const PictureStatus status = DecodeFileBytes(bytes, PictureFormat::Bmp, PictureAlpha::Opaque, picture);

#ifdef _WIN32
    EXPECT_TRUE(cut) << "the file was cut short under its mapping";
    ASSERT_TRUE(status.Ok()) << status.reason;
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.pixels[64 * 64 - 1], 0xFF404040u);
#else
    ASSERT_FALSE(cut) << cut.message();
    EXPECT_EQ(status.fault, PictureFault::TruncatedPixels);
    EXPECT_EQ(picture.pixels, nullptr);
#endif
}

#ifndef _WIN32
// Linux names are bytes: a file named in another encoding, as an old disk
// may hold, opens under the bytes of its name.
TEST_F(TextureFileTest, NameInAnotherEncodingOpensOnLinux)
{
    const std::string latin2 = PathOf("") + "\xBF\xF3\xB3w.bmp";
    std::ofstream(latin2, std::ios::binary) << "BM";
    FileBytes bytes;

    ASSERT_TRUE(bytes.Open(latin2));

    EXPECT_EQ(ViewText(bytes), "BM");
}

// A device has no size to map; reading one could wait for ever.
TEST(TextureDeviceTest, DoesNotOpenAndIsNotARegularFile)
{
    FileBytes bytes;

    EXPECT_FALSE(bytes.Open("/dev/null"));

    EXPECT_EQ(WhyUnreadable("/dev/null"), "not a regular file");
}
#endif

}  // namespace
