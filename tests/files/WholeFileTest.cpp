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

// A name or a path as long as the system takes leaves the temporary file
// no room for more: it is written, and replaced, all the same.
struct LongNameCase {
    const char* name;
    std::size_t nameLength;  // in bytes, ".png" among them
    std::size_t pathLength;  // the whole path's, 0 where the folder's own
    bool refused;
    const char* reason;      // after the path; nullptr for the system's own
};
void PrintTo(const LongNameCase& c, std::ostream* out) { *out << c.name; }

class LongNames : public WholeFileTest, public ::testing::WithParamInterface<LongNameCase> {
protected:
    // Folders nested inside the test's folder so that the name in them
    // makes a path of pathLength bytes.
    std::string FoldersFor(const LongNameCase& c) const
    {
        const std::size_t base = PathOf("").size();  // the test's folder and a slash
        if (c.pathLength == 0 || c.pathLength < base + c.nameLength + 2)
            return {};
        std::size_t room = c.pathLength - base - c.nameLength;  // the folders and their slashes
        std::string folders;
        while (room > 0) {
            const std::size_t piece = room >= 203 ? 200 : room - 1;
            folders += std::string(piece, 'f') + "/";
            room -= piece + 1;
        }
        fs::create_directories(fs::u8path(PathOf(folders)));
        return folders;
    }
};

TEST_P(LongNames, WrittenAndReplacedWhereTheSystemTakesTheName)
{
    const LongNameCase& c = GetParam();
    const std::string folders = FoldersFor(c);
    const std::string name = folders + std::string(c.nameLength - 4, 'n') + ".png";
    if (c.pathLength != 0) {
        ASSERT_EQ(PathOf(name).size(), c.pathLength);
    }
    std::string reason;

    const bool written = WriteWholeFile(PathOf(name), BytesOf("the old contents"), reason);
    const bool replaced = written && WriteWholeFile(PathOf(name), BytesOf("new"), reason);

    if (c.refused) {
        EXPECT_FALSE(written);
        if (c.reason) {
            EXPECT_EQ(reason, "cannot write " + PathOf(name) + ": " + c.reason);
        }
        EXPECT_TRUE(fs::is_empty(fs::u8path(PathOf(folders))));
        return;
    }
    ASSERT_TRUE(replaced) << reason;
    EXPECT_EQ(Contents(name), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::u8path(PathOf(folders))), fs::directory_iterator()), 1)
        << "the file alone, nothing beside it";
}

// Names of up to 255 bytes, or UTF-16 units on Windows, and paths of up to
// PATH_MAX bytes with the terminating zero on Linux. Windows' MAX_PATH
// (260 units with the zero) binds programs that do not declare long paths
// (wine takes longer ones, up to the limit of the path it makes for Linux).
#ifdef _WIN32
const LongNameCase kLongNameCases[] = {
    {"NameOf250Units", 250, 0, false, nullptr},
    {"NameOf255Units", 255, 0, false, nullptr},
    {"NameOf256Units", 256, 0, true, nullptr},
    {"PathAtMaxPathShortName", 5, 259, false, nullptr},
};
#else
const LongNameCase kLongNameCases[] = {
    {"NameOf250Bytes", 250, 0, false, nullptr},
    {"NameOf255Bytes", 255, 0, false, nullptr},
    {"NameOf256Bytes", 256, 0, true, "File name too long"},
    {"PathNearTheLimitLongName", 250, 4090, false, nullptr},
    {"PathAtTheLimitShortName", 5, 4095, false, nullptr},
};
#endif

INSTANTIATE_TEST_SUITE_P(Lengths, LongNames, ::testing::ValuesIn(kLongNameCases),
                         [](const ::testing::TestParamInfo<LongNameCase>& info) { return info.param.name; });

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
