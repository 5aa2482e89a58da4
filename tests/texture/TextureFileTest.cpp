// The loader's access to files: what opens and what does not, with the
// reason the log line gives, for UTF-8 names on every system.
#include "FileBytes.h"
#include "UnreadableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace orvex;

namespace {

namespace fs = std::filesystem;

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
                       [](const TextureFileTest& t) { return t.MakeFolder("d.bmp"); }}),
    CaseName);

#ifndef _WIN32
// A device has no size to map; reading one could wait for ever.
TEST(TextureDeviceTest, DoesNotOpenAndIsNotARegularFile)
{
    FileBytes bytes;

    EXPECT_FALSE(bytes.Open("/dev/null"));

    EXPECT_EQ(WhyUnreadable("/dev/null"), "not a regular file");
}
#endif

}  // namespace
