// Files written whole or not at all: the new bytes in place of the old,
// nothing left beside them, and a refusal that leaves the folder as it was.
#include "WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace orvex;

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder named after the test, so that a listing shows only what that
// test made.
class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("orvex-whole-" + std::string(test->name()));
        // A run that was cut off before TearDown may have left its folder behind.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override
    {
        // With an error code the removal reports failure there instead of throwing out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The UTF-8 name of name inside the folder, as a caller passes it.
    std::string PathOf(const std::string& name) const { return (folder_ / fs::u8path(name)).u8string(); }

    std::string Contents(const std::string& name) const
    {
        std::ifstream in(folder_ / fs::u8path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The order of directory entries is unspecified, so the result can be compared as it is only
    // while at most one name is expected.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().u8string());
        return names;
    }

private:
    fs::path folder_;
};

std::vector<unsigned char> BytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

TEST_F(WholeFileTest, NewFileHoldsTheBytesAndNothingIsLeftBeside)
{
    std::string reason;

    ASSERT_TRUE(WriteWholeFile(PathOf("klatka.png"), BytesOf("nowe"), reason)) << reason;

    EXPECT_EQ(Contents("klatka.png"), "nowe");
    EXPECT_EQ(Names(), std::vector<std::string>{"klatka.png"});
}

TEST_F(WholeFileTest, ExistingFileIsReplacedWhole)
{
    std::string reason;
    // The old text is the longer one on purpose: writing over it without cutting the file would
    // leave "new longer old contents". The name has letters outside ASCII, so the UTF-8 path is
    // tried as well.
    ASSERT_TRUE(WriteWholeFile(PathOf("żółw.bmp"), BytesOf("the longer old contents"), reason)) << reason;

    ASSERT_TRUE(WriteWholeFile(PathOf("żółw.bmp"), BytesOf("new"), reason)) << reason;

    EXPECT_EQ(Contents("żółw.bmp"), "new");
    EXPECT_EQ(Names(), std::vector<std::string>{"żółw.bmp"});
}

TEST_F(WholeFileTest, FolderIsRefusedAndKept)
{
    fs::create_directory(fs::u8path(PathOf("d.png")));
    std::string reason;

    EXPECT_FALSE(WriteWholeFile(PathOf("d.png"), BytesOf("x"), reason));

    EXPECT_EQ(reason, "cannot write " + PathOf("d.png") + ": not a regular file");
    EXPECT_TRUE(fs::is_directory(fs::u8path(PathOf("d.png"))));
    // A helper file left beside the folder after the refusal would show up here as a second name.
    EXPECT_EQ(Names(), std::vector<std::string>{"d.png"});
}

TEST_F(WholeFileTest, MissingFolderIsRefusedWithTheReason)
{
    std::string reason;

    // The parent folder "brak" does not exist. The refusal has to carry the system's own words for
    // that, and the empty listing shows that the parent was not created on the way.
    EXPECT_FALSE(WriteWholeFile(PathOf("brak/t.png"), BytesOf("x"), reason));

    EXPECT_EQ(reason, "cannot write " + PathOf("brak/t.png") + ": No such file or directory");
    EXPECT_TRUE(Names().empty());
}

}  // namespace
