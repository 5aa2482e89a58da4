// The readers' own interface on bytes in memory, without SDL: bombs are
// refused with their reason before any picture exists, and the format by
// signature agrees with the format by name.
#include "Bombs.h"
#include "Catalogue.h"
#include "PictureReaders.h"
#include "ScanHeavyJpeg.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace orvex;

namespace {

// Finds a generated bomb by its exact file name and returns a copy of its bytes. An unknown name
// is a mistake in the case table, so it fails the running test.
Bytes BombBytes(const std::string& fileName)
{
    for (TestBomb& bomb : TestBombs())
        if (bomb.fileName == fileName)
            return bomb.bytes;
    // ASSERT and FAIL return without a value and so need a void function. ADD_FAILURE records the
    // failure, and the caller then goes on with the empty bytes.
    ADD_FAILURE() << "no bomb " << fileName;
    return {};
}

// One bomb and the refusal it must meet. The file name is used three times: to find the bytes, to
// help choose the format and to name the test.
struct BombCase {
    const char* fileName;
    // Compared separately from the reason, since several faults here share one kind but differ in
    // their text.
    PictureFault fault;
    const char* reason;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// BombCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const BombCase& c, std::ostream* out)
{
    *out << c.fileName;
}

class BombTest : public ::testing::TestWithParam<BombCase> {};

TEST_P(BombTest, IsRefusedWithItsReason)
{
    const BombCase& c = GetParam();
    const Bytes bytes = BombBytes(c.fileName);
    // Keeps the cases honest: the refusal has to come from what the few bytes claim or lack, not
    // from the size of the file itself.
    ASSERT_LT(bytes.size(), 2000u) << "a bomb is a tiny file";
    Picture picture;
    // A width no decode can give, so the last check can tell a picture left alone from one that
    // was reset to 0.
    picture.width = -3;

    // Name and bytes both go into the choice of format, because a TGA without a footer can be told
    // only by its name.
    const PictureStatus status = DecodePicture(
        bytes.data(), bytes.size(), PictureFormatOf(c.fileName, bytes.data(), bytes.size()), picture);

    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(status.fault, c.fault);
    EXPECT_EQ(status.reason, c.reason);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_EQ(picture.width, -3);
}

// Turns a file name into a test name, which GoogleTest limits to letters, digits and underscores.
// Each run of other characters is dropped and the next character is capitalised:
// "bomb-rle8-ends-early.bmp" becomes "BombRle8EndsEarlyBmp". Names must stay distinct within a
// suite, so two files may not differ in punctuation alone. It is a template because both BombCase
// and CostlyCase use it.
template <class Case>
std::string BombName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    bool upper = true;
    for (const char* p = info.param.fileName; *p; ++p) {
        // The cast matters where char is signed: a negative value other than EOF is undefined
        // behaviour in isalnum and toupper.
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            upper = true;
            continue;
        }
        // A digit passes through toupper unchanged and uses up the capital, so "1gib" stays
        // "1gib".
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
    }
    return name;
}

// Several sizes sit just past an edge. A side of 65536 is one too long, even when the other side
// is 0 and there are no pixels. 16385 × 16384 exceeds 16384 × 16384 = 268,435,456 pixels by one
// column, and 6452 × 41605 = 268,435,460 exceeds it by four pixels. The progressive JPEGs are
// within that count and are refused for working memory instead. Cases whose reason names the data
// must get past the size check first.
INSTANTIATE_TEST_SUITE_P(
    Generated, BombTest,
    ::testing::Values(
        BombCase{"bomb-rle8-ends-early.bmp", PictureFault::TooLarge,
                 "picture too large (60000 × 60000)"},
        BombCase{"bomb-rle4-ends-early.bmp", PictureFault::TooLarge,
                 "picture too large (65535 × 65535)"},
        BombCase{"bomb-rle4-wide.bmp", PictureFault::TooLarge,
                 "picture too large (33554433 × 15)"},
        BombCase{"bomb-rle8-broken.bmp", PictureFault::RleEndsEarly,
                 "RLE stream ends before the end of the bitmap"},
        BombCase{"bomb-rle4-bad-colour.bmp", PictureFault::PaletteIndexOutOfRange,
                 "palette index beyond the palette"},
        BombCase{"bomb-too-wide.bmp", PictureFault::TooLarge, "picture too large (65536 × 1)"},
        BombCase{"bomb-too-tall-empty.bmp", PictureFault::TooLarge,
                 "picture too large (0 × 65536)"},
        BombCase{"bomb-too-many-pixels.bmp", PictureFault::TooLarge,
                 "picture too large (16385 × 16384)"},
        BombCase{"bomb-arith.jpg", PictureFault::TooLarge, "picture too large (20000 × 20000)"},
        BombCase{"bomb-arith-progressive.jpg", PictureFault::TooLarge,
                 "picture too large (16384 × 16384) for the decoder's working memory"},
        BombCase{"bomb-arith-wide.jpg", PictureFault::TooLarge,
                 "picture too large (40000 × 10000)"},
        BombCase{"bomb-arith-progressive-tall.jpg", PictureFault::TooLarge,
                 "picture too large (10000 × 16384) for the decoder's working memory"},
        BombCase{"bomb-too-wide.png", PictureFault::TooLarge, "picture too large (65536 × 1)"},
        BombCase{"bomb-too-many-pixels.png", PictureFault::TooLarge,
                 "picture too large (6452 × 41605)"},
        BombCase{"bomb-1gib-grey.png", PictureFault::TooLarge,
                 "picture too large (32768 × 32768)"},
        BombCase{"bomb-too-many-pixels.tga", PictureFault::TooLarge,
                 "picture too large (65535 × 65535)"},
        BombCase{"bomb-rle-ends-early.tga", PictureFault::TruncatedPixels, "truncated pixel data"},
        BombCase{"bomb-plain-missing.tga", PictureFault::TruncatedPixels, "truncated pixel data"},
        BombCase{"bomb-rle-past-end.tga", PictureFault::RleRunPastEnd,
                 "RLE packet reaches past the end of the picture"}),
    BombName<BombCase>);

// Time rather than memory: every scan of a progressive file walks the
// whole picture, so the scans are limited, just above what encoders write.
struct ScanCase {
    // Also used unchanged as the test name, so it must be unique and hold no spaces or
    // punctuation.
    const char* label;
    int scans;
    bool loads;
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.label;
}

class ScanLimitTest : public ::testing::TestWithParam<ScanCase> {};

// Decodes a 40 × 24 JPEG built with the given number of scans. The picture is the same small size
// in each case, so the scan count alone decides between loading and refusal.
TEST_P(ScanLimitTest, RefusesTheFileAboveTheLimit)
{
    const ScanCase& c = GetParam();
    const Bytes bytes = ScanHeavyJpeg(40, 24, c.scans);
    Picture picture;

    const PictureStatus status =
        DecodePicture(bytes.data(), bytes.size(), PictureFormat::Jpeg, picture);

    if (!c.loads) {
        EXPECT_EQ(status.fault, PictureFault::TooManyScans);
        EXPECT_EQ(status.reason, "too many scans in a JPEG (more than 100)");
        EXPECT_EQ(picture.pixels, nullptr);
        return;
    }
    ASSERT_TRUE(status.Ok()) << status.reason;
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(picture.height, 24);
    // The last of the 960 pixels, so the decode must have reached the bottom right corner.
    EXPECT_EQ(picture.pixels[40 * 24 - 1], Rgb(128, 128, 128));
}

// 100 and 101 pin the limit from both sides: a file is refused for more than 100 scans, not for
// exactly 100.
INSTANTIATE_TEST_SUITE_P(Scans, ScanLimitTest,
                         ::testing::Values(ScanCase{"AsAnEncoderWrites", 6, true},
                                           ScanCase{"AtTheLimit", 100, true},
                                           ScanCase{"OneAboveIt", 101, false},
                                           ScanCase{"TheWholeConstruction", kScanHeavyScans, false}),
                         [](const ::testing::TestParamInfo<ScanCase>& info) {
                             return info.param.label;
                         });

TEST(ScanLimit, GeneratedTimeBombIsRefused)
{
    // The format is passed in rather than detected, so each file in this list has to be a JPEG.
    for (const TestBomb& bomb : TestTimeBombs(false)) {
        Picture picture;
        const PictureStatus status =
            DecodePicture(bomb.bytes.data(), bomb.bytes.size(), PictureFormat::Jpeg, picture);
        EXPECT_EQ(status.fault, PictureFault::TooManyScans) << bomb.fileName;
    }
}

struct CostlyCase {
    const char* fileName;
    const char* reason;  // empty when the picture decodes
    // The decoded width, or 0 after a refusal, which leaves the fresh Picture without a size.
    int width;
};

void PrintTo(const CostlyCase& c, std::ostream* out)
{
    *out << c.fileName;
}

class CostlyFileTest : public ::testing::TestWithParam<CostlyCase> {};

// What these cost is in the benchmark; here, what becomes of them.
TEST_P(CostlyFileTest, IsDecodedOrRefusedAsItShould)
{
    const CostlyCase& c = GetParam();
    // Looks for the one file of this case and returns once it is checked, so getting past the loop
    // means the name is not in the list.
    for (const CostlyFile& file : CostlyFiles()) {
        if (file.fileName != c.fileName)
            continue;
        Picture picture;
        // The format comes from the bytes alone here, so a costly file must carry a signature.
        const PictureStatus status = DecodePicture(
            file.bytes.data(), file.bytes.size(), PictureFormatOfBytes(file.bytes.data(), file.bytes.size()),
            picture);
        // A successful decode has an empty reason, so this one comparison covers both outcomes.
        EXPECT_EQ(status.reason, c.reason);
        EXPECT_EQ(picture.width, c.width);
        // The plain counterpart must decode as a PNG even where the costly file is refused.
        Picture plain;
        EXPECT_TRUE(DecodePicture(file.plain.data(), file.plain.size(), PictureFormat::Png, plain).Ok());
        return;
    }
    ADD_FAILURE() << "no file " << c.fileName;
}

INSTANTIATE_TEST_SUITE_P(
    Generated, CostlyFileTest,
    ::testing::Values(CostlyCase{"costly-ztxt-256mib.png", "", 2},
                      CostlyCase{"costly-iccp-256mib.png", "", 2},
                      CostlyCase{"costly-idat-64mib-for-1x1.png",
                                 "the picture's stream holds more data than the picture", 0},
                      CostlyCase{"costly-zeros-4096.png", "", 4096},
                      CostlyCase{"costly-empty-blocks-for-2x2.png",
                                 "the picture's stream holds more data than the picture", 0},
                      CostlyCase{"costly-few-empty-blocks.png", "", 2}),
    BombName<CostlyCase>);

// Every format but TGA shows in the first bytes; a TGA shows only in a
// footer, and otherwise by its name.
TEST(PictureFormat, BytesAgreeWithTheNameForEveryTestPicture)
{
    for (const TestPicture& picture : TestPictures()) {
        const PictureFormat byName = PictureFormatOfName(picture.fileName);
        const PictureFormat byBytes = PictureFormatOfBytes(picture.bytes.data(), picture.bytes.size());
        // The search is case-sensitive, hence both spellings. A TGA with a footer must say so in
        // its file name, or the test expects its bytes to be Unknown.
        const bool footer = picture.fileName.find("footer") != std::string::npos ||
                            picture.fileName.find("FOOTER") != std::string::npos;
        if (byName == PictureFormat::Tga && !footer)
            EXPECT_EQ(byBytes, PictureFormat::Unknown) << picture.fileName;
        else
            EXPECT_EQ(byBytes, byName) << picture.fileName;
    }
}

// The header alone gives the size the decode gives, for our own readers'
// formats; not for the others, nor for an empty picture, a cut header or a
// size outside the policy.
TEST(PictureSize, HeadersGiveTheDecodedSize)
{
    // Counts the pictures whose size was really compared, so that the test cannot pass by skipping
    // nearly all of them.
    int read = 0;
    for (const TestPicture& picture : TestPictures()) {
        SCOPED_TRACE(picture.fileName);
        const PictureFormat format = PictureFormatOf(picture.fileName, picture.bytes.data(), picture.bytes.size());
        int width = -1;
        int height = -1;
        const bool known = ReadPictureSize(picture.bytes.data(), picture.bytes.size(), format, width, height);
        // A picture without pixels has no memory to make ready.
        const bool empty = picture.expected.width == 0 || picture.expected.height == 0;
        // For these the function must report false, even for an empty BMP or TGA that decodes
        // well.
        if ((format != PictureFormat::Bmp && format != PictureFormat::Tga) || empty) {
            EXPECT_FALSE(known);
            continue;
        }
        ASSERT_TRUE(known);
        EXPECT_EQ(width, picture.expected.width);
        EXPECT_EQ(height, picture.expected.height);
        ++read;
    }
    EXPECT_GT(read, 20);

    // A copy, since its header is altered below. The next line makes sure it is a BMP, because the
    // offsets used are those of a BMP header.
    Bytes bmp = TestPictures().front().bytes;
    ASSERT_EQ(PictureFormatOfBytes(bmp.data(), bmp.size()), PictureFormat::Bmp);
    int width = -1;
    int height = -1;
    // Ten bytes end inside the 14-byte file header, well before the width at offset 18.
    EXPECT_FALSE(ReadPictureSize(bmp.data(), 10, PictureFormat::Bmp, width, height));
    // 70,000 wide, more than the longest side the policy takes.
    bmp[18] = 0x70;
    // The width is stored lowest byte first: 70 11 01 00 reads as 0x00011170, which is 70,000.
    bmp[19] = 0x11;
    bmp[20] = 0x01;
    bmp[21] = 0x00;
    EXPECT_FALSE(ReadPictureSize(bmp.data(), bmp.size(), PictureFormat::Bmp, width, height));
    // Still the starting value after both refusals: the width is written only on success.
    EXPECT_EQ(width, -1);
}

TEST(PictureFormat, TooShortForASignatureIsUnknown)
{
    // 0xFF is also the first byte of a JPEG, so one matching byte must not be enough.
    const std::uint8_t start = 0xFF;
    EXPECT_EQ(PictureFormatOfBytes(&start, 1), PictureFormat::Unknown);
    EXPECT_EQ(PictureFormatOfBytes(nullptr, 0), PictureFormat::Unknown);
}

struct NameCase {
    const char* fileName;
    PictureFormat format;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.fileName;
}

class NameTest : public ::testing::TestWithParam<NameCase> {};

// What a name gives only matters for bytes without a signature.
TEST_P(NameTest, GivesTheFormat)
{
    EXPECT_EQ(PictureFormatOfName(GetParam().fileName), GetParam().format);
}

// Case is ignored and only the last extension counts, so "a.tga.bmp" is a BMP. A dot in a folder
// name is no extension, and an unknown or absent one falls back to BMP.
INSTANTIATE_TEST_SUITE_P(
    Extensions, NameTest,
    ::testing::Values(NameCase{"a.jpg", PictureFormat::Jpeg}, NameCase{"PHOTO.JPG", PictureFormat::Jpeg},
                      NameCase{"a.Jpe", PictureFormat::Jpeg}, NameCase{"a.JPEG", PictureFormat::Jpeg},
                      NameCase{"a.png", PictureFormat::Png}, NameCase{"A.PNG", PictureFormat::Png},
                      NameCase{"a.tga", PictureFormat::Tga}, NameCase{"A.TgA", PictureFormat::Tga},
                      NameCase{"a.tga.bmp", PictureFormat::Bmp}, NameCase{"a.tgax", PictureFormat::Bmp},
                      NameCase{"d.tga/a", PictureFormat::Bmp}, NameCase{"tekstura", PictureFormat::Bmp}));

// The edge of the policy is inside it: the picture loads.
TEST(SizePolicy, PictureOfTheLargestSideLoads)
{
    // At 8 bits a pixel takes one byte, which keeps the widest row at about 64 KiB. The single
    // colour fits easily in a palette.
    BmpVariant variant;
    variant.bits = 8;
    Image line;
    line.width = 65535;
    line.height = 1;
    line.pixels.assign(65535, Rgb(1, 2, 3));
    const Bytes bytes = EncodeBmp(line, variant);
    Picture picture;

    const PictureStatus status =
        DecodePicture(bytes.data(), bytes.size(), PictureFormat::Bmp, picture);

    ASSERT_TRUE(status.Ok()) << status.reason;
    EXPECT_EQ(picture.width, 65535);
    // Index 65534 is the last pixel of the row, so the whole width was decoded.
    EXPECT_EQ(picture.pixels[65534], Rgb(1, 2, 3));
}

}  // namespace
