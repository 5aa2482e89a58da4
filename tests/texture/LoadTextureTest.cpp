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

std::string ParamName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class GeneratedPictureTest : public ::testing::TestWithParam<std::string> {};

// The loaded pixels against the catalogue's, alpha 255 throughout or the
// file's own.
void ExpectKnownPixels(const TestPicture& picture, const LoadResult& result, bool fileAlpha)
{
    ASSERT_NE(result.pixels, nullptr) << result.reason;
    EXPECT_TRUE(result.messages.empty());
    EXPECT_TRUE(result.logLines.empty());
    EXPECT_TRUE(HasTheKnownPixels(result.pixels.get(), result.width, result.height, picture,
                                  fileAlpha));
}

TEST_P(GeneratedPictureTest, GivesTheKnownPixels)
{
    ExpectKnownPixels(CatalogueEntry(GetParam()), LoadRecorded(GeneratedPath(GetParam())), false);
}

// The same pixels with the file's own alpha, and no box or line on stderr.
TEST_P(GeneratedPictureTest, WithItsAlphaGivesTheKnownPixels)
{
    ExpectKnownPixels(CatalogueEntry(GetParam()), LoadPictureRecorded(GeneratedPath(GetParam())), true);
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

// A refusal comes back as its reason alone: no box, nothing on stderr,
// the picture untouched.
TEST_F(ScratchFolderTest, LoadPictureGivesTheReasonInsteadOfABox)
{
    Bytes bytes = GeneratedBytes("png-rgba-8.png");
    bytes.resize(40);
    ASSERT_TRUE(WriteBytes("cut.png", bytes));
    for (const auto& [name, reason] : {std::pair<const char*, const char*>{"missing.png", "no such file"},
                                       {"cut.png", "the PNG file ends too early"}}) {
        const LoadResult result = LoadPictureRecorded(name);
        EXPECT_EQ(result.pixels, nullptr) << name;
        EXPECT_EQ(result.reason, reason) << name;
        EXPECT_EQ(result.width, kUntouchedWidth) << name;
        EXPECT_TRUE(result.messages.empty()) << name;
        EXPECT_TRUE(result.logLines.empty()) << name;
    }
}

// "żółw" in ISO 8859-2: Windows, whose names are UTF-16, refuses it for
// what it is; Linux, whose names are bytes, finds no such file. Either way
// a reason, never an exception.
TEST_F(ScratchFolderTest, NameThatIsNotUtf8IsRefusedWithAReason)
{
#ifdef _WIN32
    const std::string reason = "the file name is not valid UTF-8";
#else
    const std::string reason = "no such file";
#endif
    const std::string name = "\xBF\xF3\xB3w.png";

    const LoadResult picture = LoadPictureRecorded(name);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_EQ(picture.reason, reason);

    const LoadResult texture = LoadRecorded(name);
    EXPECT_EQ(texture.pixels, nullptr);
    EXPECT_EQ(texture.messages, std::vector<std::string>{"Brak pliku tekstury " + name});
    EXPECT_EQ(texture.logLines, std::vector<std::string>{"orvex: cannot load " + name + ": " + reason});
}

struct NameCase {
    const char* fileName;
    const char* content;  // the generated file stored under that name
    bool loads;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.fileName << " holding " << c.content;
}

class NameTest : public ScratchFolderTest, public ::testing::WithParamInterface<NameCase> {};

// The bytes pick the reader: a readable picture loads under any name. Only
// a TGA without a footer, which no bytes identify, needs its extension.
TEST_P(NameTest, NeverMakesAReadablePictureFail)
{
    const NameCase& c = GetParam();
    const std::filesystem::path folder = std::filesystem::path(c.fileName).parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteBytes(c.fileName, GeneratedBytes(c.content)));

    const LoadResult result = LoadRecorded(c.fileName);

    EXPECT_EQ(result.pixels != nullptr, c.loads);
    EXPECT_EQ(result.messages.size(), c.loads ? 0u : 1u);
    if (result.pixels) {
        EXPECT_EQ(result.width, CatalogueEntry(c.content).expected.width);
    }
}

constexpr const char* kBmp = "quad-info40-24.bmp";
constexpr const char* kJpeg = "quad.jpg";
constexpr const char* kPng = "png-palette-2.png";
constexpr const char* kTga = "tga-24-bottom-left.tga";
constexpr const char* kTgaFooter = "TGA-FOOTER-ID.TGA";

INSTANTIATE_TEST_SUITE_P(
    Names, NameTest,
    ::testing::Values(NameCase{"t.jpg", kJpeg, true}, NameCase{"t.jpe", kJpeg, true},
                      NameCase{"t.jpeg", kJpeg, true}, NameCase{"PHOTO.JPG", kJpeg, true},
                      NameCase{"t.Jpeg", kJpeg, true}, NameCase{"t.jpg", kBmp, true},
                      NameCase{"t.jpeg.bmp", kJpeg, true}, NameCase{"t.jpgx", kJpeg, true},
                      NameCase{"tekstura", kJpeg, true}, NameCase{"d.jpg/t", kBmp, true},
                      NameCase{"d.x/t.jpg", kJpeg, true}, NameCase{"tekstura1.bmp", kPng, true},
                      NameCase{"t.jpg", kPng, true}, NameCase{"t.png", kBmp, true},
                      NameCase{"t.tga", kTga, true}, NameCase{"T.TGA", kTga, true},
                      NameCase{"t.Tga", kTga, true}, NameCase{"t.bmp", kTgaFooter, true},
                      NameCase{"t.png", kTgaFooter, true}, NameCase{"t.tga", kPng, true},
                      NameCase{"t.bmp", kTga, false}, NameCase{"t.png", kTga, false},
                      NameCase{"tekstura", kTga, false}));

}  // namespace
