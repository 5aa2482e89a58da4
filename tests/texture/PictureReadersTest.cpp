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

Bytes BombBytes(const std::string& fileName)
{
    for (TestBomb& bomb : TestBombs())
        if (bomb.fileName == fileName)
            return bomb.bytes;
    ADD_FAILURE() << "no bomb " << fileName;
    return {};
}

struct BombCase {
    const char* fileName;
    PictureFault fault;
    const char* reason;
};

void PrintTo(const BombCase& c, std::ostream* out)
{
    *out << c.fileName;
}

class BombTest : public ::testing::TestWithParam<BombCase> {};

TEST_P(BombTest, IsRefusedWithItsReason)
{
    const BombCase& c = GetParam();
    const Bytes bytes = BombBytes(c.fileName);
    ASSERT_LT(bytes.size(), 2000u) << "a bomb is a tiny file";
    Picture picture;
    picture.width = -3;

    const PictureStatus status = DecodePicture(
        bytes.data(), bytes.size(), PictureFormatOfBytes(bytes.data(), bytes.size()), picture);

    EXPECT_FALSE(status.Ok());
    EXPECT_EQ(status.fault, c.fault);
    EXPECT_EQ(status.reason, c.reason);
    EXPECT_EQ(picture.pixels, nullptr);
    EXPECT_EQ(picture.width, -3);
}

std::string BombName(const ::testing::TestParamInfo<BombCase>& info)
{
    std::string name;
    bool upper = true;
    for (const char* p = info.param.fileName; *p; ++p) {
        if (!std::isalnum(static_cast<unsigned char>(*p))) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
        upper = false;
    }
    return name;
}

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
                 "picture too large (10000 × 16384) for the decoder's working memory"}),
    BombName);

// Time rather than memory: every scan of a progressive file walks the
// whole picture, so the scans are limited, just above what encoders write.
struct ScanCase {
    const char* label;
    int scans;
    bool loads;
};

void PrintTo(const ScanCase& c, std::ostream* out)
{
    *out << c.label;
}

class ScanLimitTest : public ::testing::TestWithParam<ScanCase> {};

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
    EXPECT_EQ(picture.pixels[40 * 24 - 1], Rgb(128, 128, 128));
}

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
    for (const TestBomb& bomb : TestTimeBombs(false)) {
        Picture picture;
        const PictureStatus status =
            DecodePicture(bomb.bytes.data(), bomb.bytes.size(), PictureFormat::Jpeg, picture);
        EXPECT_EQ(status.fault, PictureFault::TooManyScans) << bomb.fileName;
    }
}

TEST(PictureFormat, BySignatureAgreesWithTheNameForEveryTestPicture)
{
    for (const TestPicture& picture : TestPictures())
        EXPECT_EQ(PictureFormatOfBytes(picture.bytes.data(), picture.bytes.size()),
                  PictureFormatOfName(picture.fileName))
            << picture.fileName;
}

TEST(PictureFormat, TooShortForASignatureIsBmp)
{
    const std::uint8_t start = 0xFF;
    EXPECT_EQ(PictureFormatOfBytes(&start, 1), PictureFormat::Bmp);
    EXPECT_EQ(PictureFormatOfBytes(nullptr, 0), PictureFormat::Bmp);
}

// The edge of the policy is inside it: the picture loads.
TEST(SizePolicy, PictureOfTheLargestSideLoads)
{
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
    EXPECT_EQ(picture.pixels[65534], Rgb(1, 2, 3));
}

}  // namespace
