// Successful loads: every generated picture gives its known pixels, and the
// extension picks the reader.
#include "KnownPixels.h"
#include "TextureTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace {

std::vector<std::string> CatalogueNames()
{
    std::vector<std::string> names;
    for (const TestPicture& picture : TestPictures())
        names.push_back(picture.fileName);
    return names;
}

TestPicture CatalogueEntry(const std::string& fileName)
{
    for (TestPicture& picture : TestPictures())
        if (picture.fileName == fileName)
            return picture;
    ADD_FAILURE() << "no catalogue entry " << fileName;
    return {};
}

std::string ParamName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class GeneratedPictureTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GeneratedPictureTest, GivesTheKnownPixels)
{
    const TestPicture picture = CatalogueEntry(GetParam());
    const LoadResult result = LoadRecorded(GeneratedPath(GetParam()));

    ASSERT_NE(result.pixels, nullptr);
    EXPECT_TRUE(result.messages.empty());
    EXPECT_TRUE(result.logLines.empty());
    EXPECT_TRUE(HasTheKnownPixels(result.pixels.get(), result.width, result.height, picture));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedPictureTest, ::testing::ValuesIn(CatalogueNames()),
                         ParamName);

TEST(TwoByTwoPicture, GivesRedGreenBlueWhiteBytesTopRowFirst)
{
    const LoadResult result = LoadRecorded(GeneratedPath("quad-info40-24.bmp"));
    ASSERT_NE(result.pixels, nullptr);
    ASSERT_EQ(result.width, 2);
    ASSERT_EQ(result.height, 2);
    const std::uint8_t expected[16] = {0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF,
                                       0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(std::memcmp(result.pixels.get(), expected, sizeof expected), 0);
}

// Zero pixels but the most rows the size policy allows, plain and RLE:
// there is nothing to decode, so the data is never looked at.
TEST_F(ScratchFolderTest, EmptyPictureWithMostRowsLoads)
{
    for (const char* source : {"empty-width.bmp", "rle8-escapes.bmp"}) {
        Bytes bytes = GeneratedBytes(source);
        const std::uint8_t size[8] = {0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
        std::copy(size, size + 8, bytes.begin() + 18);
        ASSERT_TRUE(WriteBytes("t.bmp", bytes));
        const LoadResult result = LoadRecorded("t.bmp");
        EXPECT_NE(result.pixels, nullptr) << source;
        EXPECT_EQ(result.width, 0) << source;
        EXPECT_EQ(result.height, 65535) << source;
    }
}

// Writers often leave out the padding of the last row stored.
TEST_F(ScratchFolderTest, LastRowWithoutPaddingLoads)
{
    Bytes bytes = GeneratedBytes("colours-info40-24.bmp");
    bytes.pop_back();
    ASSERT_TRUE(WriteBytes("t.bmp", bytes));
    const LoadResult result = LoadRecorded("t.bmp");
    ASSERT_NE(result.pixels, nullptr);
    const Image expected = ColourImage();
    EXPECT_TRUE(std::equal(expected.pixels.begin(), expected.pixels.end(), result.pixels.get()));
}

struct ExtensionCase {
    const char* fileName;
    const char* content;  // the generated file stored under that name
    bool loads;
};

void PrintTo(const ExtensionCase& c, std::ostream* out)
{
    *out << c.fileName << " holding " << c.content;
}

class ExtensionTest : public ScratchFolderTest,
                      public ::testing::WithParamInterface<ExtensionCase> {};

TEST_P(ExtensionTest, SelectsTheReader)
{
    const ExtensionCase& c = GetParam();
    const std::filesystem::path folder = std::filesystem::path(c.fileName).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteBytes(c.fileName, GeneratedBytes(c.content)));

    const LoadResult result = LoadRecorded(c.fileName);

    EXPECT_EQ(result.pixels != nullptr, c.loads);
    EXPECT_EQ(result.messages.size(), c.loads ? 0u : 1u);
}

constexpr const char* kBmp = "quad-info40-24.bmp";
constexpr const char* kJpeg = "quad.jpg";

INSTANTIATE_TEST_SUITE_P(
    Names, ExtensionTest,
    ::testing::Values(ExtensionCase{"t.jpg", kJpeg, true}, ExtensionCase{"t.jpe", kJpeg, true},
                      ExtensionCase{"t.jpeg", kJpeg, true}, ExtensionCase{"t.jpg", kBmp, false},
                      ExtensionCase{"t.JPG", kJpeg, false}, ExtensionCase{"t.JPG", kBmp, true},
                      ExtensionCase{"t.Jpeg", kJpeg, false}, ExtensionCase{"t.Jpeg", kBmp, true},
                      ExtensionCase{"t.jpeg.bmp", kBmp, true},
                      ExtensionCase{"t.jpeg.bmp", kJpeg, false},
                      ExtensionCase{"t.jpgx", kJpeg, false}, ExtensionCase{"tekstura", kBmp, true},
                      ExtensionCase{"tekstura", kJpeg, false}, ExtensionCase{"d.jpg/t", kBmp, true},
                      ExtensionCase{"d.jpg/t", kJpeg, false}, ExtensionCase{"d.x/t.jpg", kJpeg, true}));

}  // namespace
