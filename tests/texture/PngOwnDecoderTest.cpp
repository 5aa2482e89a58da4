// Our own PNG decoder takes the common pictures and gives libpng's pixels
// for them, row filter by row filter at every pixel size; it leaves every
// other picture, and every file it could not hold within the reader's
// heap bound, to libpng.
#include "Catalogue.h"
#include "KnownPixels.h"
#include "PictureReaders.h"
#include "PngOwnDecoder.h"
#include "PngReader.h"
#include "PngWriter.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <functional>

using namespace orvex;

namespace {

// The catalogue's 8-bit pictures that are neither interlaced nor keyed.
bool IsOurs(const std::string& name)
{
    return name.find("-8") != std::string::npos && name.find("interlaced") == std::string::npos &&
           name.find("key") == std::string::npos;
}

Bytes Joined(Bytes bytes, const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

ByteView ViewOf(const Bytes& bytes)
{
    return ByteView(bytes.data(), bytes.size());
}

TEST(PngOwnDecoderTest, TakesTheCommonCataloguePicturesWithTheirKnownPixels)
{
    int taken = 0;
    for (const TestPicture& c : TestPictures()) {
        if (c.fileName.rfind("png-", 0) != 0)
            continue;
        Picture opaque;
        Picture withAlpha;
        const bool tookOpaque = DecodePngOurselves(ViewOf(c.bytes), PictureAlpha::Opaque, opaque);
        const bool tookAlpha = DecodePngOurselves(ViewOf(c.bytes), PictureAlpha::FromFile, withAlpha);
        EXPECT_EQ(tookOpaque, IsOurs(c.fileName)) << c.fileName;
        EXPECT_EQ(tookAlpha, IsOurs(c.fileName)) << c.fileName;
        if (tookOpaque && tookAlpha) {
            ++taken;
            EXPECT_TRUE(HasTheKnownPixels(opaque.pixels.get(), opaque.width, opaque.height, c)) << c.fileName;
            EXPECT_TRUE(HasTheKnownPixels(withAlpha.pixels.get(), withAlpha.width, withAlpha.height, c, true))
                << c.fileName;
        }
    }
    EXPECT_GE(taken, 8);
}

// Rows of bytes with every filter in turn, noise under them, so that each
// filter's arithmetic wraps and each row's end is reached at the odd width.
Bytes FilteredRows(int width, int height, int bytesPerPixel)
{
    Bytes rows;
    std::uint32_t noise = 26;
    for (int y = 0; y < height; ++y) {
        rows.push_back(static_cast<std::uint8_t>(y % 5));
        for (int i = 0; i < width * bytesPerPixel; ++i) {
            noise = noise * 1103515245u + 12345u;
            rows.push_back(static_cast<std::uint8_t>(noise >> 16));
        }
    }
    return rows;
}

struct FilterCase {
    PngColour colour;
    int bytesPerPixel;
};

class PngOwnDecoderFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(PngOwnDecoderFilterTest, UndoesEveryFilterAsLibpngDoes)
{
    const FilterCase c = GetParam();
    for (const int width : {1, 5, 37, 301}) {
        const Bytes file = PngFile({PngChunk("IHDR", PngHeaderData(width, 11, 8, c.colour)),
                                    PngChunk("IDAT", Zlib(FilteredRows(width, 11, c.bytesPerPixel))),
                                    PngChunk("IEND", {})});
        for (const PictureAlpha alpha : {PictureAlpha::Opaque, PictureAlpha::FromFile}) {
            Picture ours;
            Picture libpng;
            ASSERT_TRUE(DecodePngOurselves(ViewOf(file), alpha, ours)) << width;
            ASSERT_TRUE(DecodePngWithLibpng(ViewOf(file), alpha, libpng).Ok()) << width;
            ASSERT_EQ(ours.width, libpng.width);
            ASSERT_EQ(ours.height, libpng.height);
            EXPECT_EQ(std::memcmp(ours.pixels.get(), libpng.pixels.get(), std::size_t(width) * 11 * 4), 0)
                << width;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PixelSizes, PngOwnDecoderFilterTest,
                         ::testing::Values(FilterCase{PngColour::Grey, 1}, FilterCase{PngColour::GreyAlpha, 2},
                                           FilterCase{PngColour::Rgb, 3}, FilterCase{PngColour::Rgba, 4}));

// The stream in chunks of a byte each and in chunks of 8 KiB, large enough
// for the rows to be unfiltered beside the inflating, gives libpng's pixels.
TEST(PngOwnDecoderTest, GivesLibpngsPixelsWhateverTheChunksOfTheStream)
{
    const int side = 640;
    const Bytes stream = Zlib(FilteredRows(side, side, 4));
    for (const std::size_t chunkBytes : {std::size_t{1}, std::size_t{8192}, stream.size()}) {
        std::vector<Bytes> chunks{PngChunk("IHDR", PngHeaderData(side, side, 8, PngColour::Rgba))};
        for (const Bytes& idat : IdatChunks(stream, chunkBytes))
            chunks.push_back(idat);
        chunks.push_back(PngChunk("IEND", {}));
        const Bytes file = PngFile(chunks);

        Picture ours;
        Picture libpng;
        ASSERT_TRUE(DecodePngOurselves(ViewOf(file), PictureAlpha::FromFile, ours)) << chunkBytes;
        ASSERT_TRUE(DecodePngWithLibpng(ViewOf(file), PictureAlpha::FromFile, libpng).Ok());
        EXPECT_EQ(std::memcmp(ours.pixels.get(), libpng.pixels.get(), std::size_t(side) * side * 4), 0)
            << chunkBytes;
    }
}

// Every index of a short palette with a shorter tRNS chunk, and indices
// past both, which libpng gives as opaque black.
TEST(PngOwnDecoderTest, GivesIndicesPastThePaletteAsLibpngDoes)
{
    Bytes rows;
    for (int y = 0; y < 16; ++y) {
        rows.push_back(0);
        for (int x = 0; x < 16; ++x)
            rows.push_back(static_cast<std::uint8_t>(16 * y + x));
    }
    const Bytes palette = {10, 20, 30, 40, 50, 60, 70, 80, 90};
    const Bytes alphas = {0, 128};
    const Bytes file = PngFile({PngChunk("IHDR", PngHeaderData(16, 16, 8, PngColour::Palette)),
                                PngChunk("PLTE", palette), PngChunk("tRNS", alphas), PngChunk("IDAT", Zlib(rows)),
                                PngChunk("IEND", {})});
    for (const PictureAlpha alpha : {PictureAlpha::Opaque, PictureAlpha::FromFile}) {
        Picture ours;
        Picture libpng;
        ASSERT_TRUE(DecodePngOurselves(ViewOf(file), alpha, ours));
        ASSERT_TRUE(DecodePngWithLibpng(ViewOf(file), alpha, libpng).Ok());
        EXPECT_EQ(std::memcmp(ours.pixels.get(), libpng.pixels.get(), 16 * 16 * 4), 0);
    }
}

// A large picture, whose rows are unfiltered on a thread beside the
// inflating, damaged half way down: our decoder leaves it, and the reader
// gives libpng's refusal.
TEST(PngOwnDecoderTest, LeavesALargePictureDamagedHalfWayDownToLibpng)
{
    const int side = 640;
    const std::size_t rowBytes = 4 * side + 1;
    struct Damage {
        const char* label;
        std::function<Bytes(Bytes rows)> apply;
    };
    const Damage damages[] = {
        {"a row filter PNG does not have",
         [&](Bytes rows) {
             rows[rowBytes * (side / 2)] = 7;
             return Zlib(rows);
         }},
        {"a stream cut half way",
         [&](Bytes rows) {
             Bytes stream = Zlib(rows);
             stream.resize(stream.size() / 2);
             return stream;
         }},
        {"a wrong Adler-32",
         [&](Bytes rows) {
             Bytes stream = Zlib(rows);
             stream.back() ^= 1;
             return stream;
         }},
    };
    for (const Damage& damage : damages) {
        const Bytes stream = damage.apply(FilteredRows(side, side, 4));
        std::vector<Bytes> chunks{PngChunk("IHDR", PngHeaderData(side, side, 8, PngColour::Rgba))};
        for (const Bytes& idat : IdatChunks(stream, 8192))
            chunks.push_back(idat);
        chunks.push_back(PngChunk("IEND", {}));
        const Bytes file = PngFile(chunks);

        Picture picture;
        const PictureStatus libpng = DecodePngWithLibpng(ViewOf(file), PictureAlpha::FromFile, picture);
        const PictureStatus reader = DecodePicture(file.data(), file.size(), PictureFormat::Png, picture);

        EXPECT_FALSE(DecodePngOurselves(ViewOf(file), PictureAlpha::FromFile, picture)) << damage.label;
        EXPECT_FALSE(libpng.Ok()) << damage.label;
        EXPECT_EQ(reader.reason, libpng.reason) << damage.label;
    }
}

// From the last row on the stream may hold only a little more than the
// row, beyond what a decoder read ahead before it: libpng's budget, which
// its reader reads in pieces of 8 KiB until then.
TEST(PngOwnDecoderTest, RefusesEmptyBlocksAfterTheLastRowBeyondItsBudget)
{
    const int side = 64;
    const Bytes rows = FilteredRows(side, side, 1);
    for (const int emptyBlocks : {10, 3000}) {
        // The rows stored, empty stored blocks, then a final empty one.
        const std::uint16_t length = static_cast<std::uint16_t>(rows.size());
        Bytes stream = {0x78, 0x01, 0x00, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                        static_cast<std::uint8_t>(~length), static_cast<std::uint8_t>(~length >> 8)};
        stream.insert(stream.end(), rows.begin(), rows.end());
        const Bytes emptyBlock = {0x00, 0x00, 0x00, 0xFF, 0xFF};
        const Bytes finalEmptyBlock = {0x01, 0x00, 0x00, 0xFF, 0xFF};
        for (int i = 0; i < emptyBlocks; ++i)
            stream = Joined(stream, emptyBlock);
        stream = Joined(stream, finalEmptyBlock);
        const uLong adler = adler32(adler32(0, nullptr, 0), rows.data(), static_cast<uInt>(rows.size()));
        for (int shift = 24; shift >= 0; shift -= 8)
            stream.push_back(static_cast<std::uint8_t>(adler >> shift));
        const Bytes file = PngFile({PngChunk("IHDR", PngHeaderData(side, side, 8, PngColour::Grey)),
                                    PngChunk("IDAT", stream), PngChunk("IEND", {})});

        Picture picture;
        const PictureStatus status = DecodePicture(file.data(), file.size(), PictureFormat::Png, picture);
        const bool ours = DecodePngOurselves(ViewOf(file), PictureAlpha::FromFile, picture);

        EXPECT_EQ(status.reason, emptyBlocks == 10 ? "" : "the picture's stream holds more data than the picture")
            << emptyBlocks;
        EXPECT_EQ(ours, emptyBlocks == 10);
    }
}

// zlib keeps only the window the stream's header names and refuses a copy
// from further back made in a later call than the copied bytes were
// written in: libpng's calls inflate a row each.
TEST(PngOwnDecoderTest, RefusesACopyFromBeyondTheWindowTheStreamNames)
{
    Bytes rows = FilteredRows(64, 8, 1);
    for (int i = 0; i < 65; ++i)
        rows[5 * 65 + i] = rows[i];
    Bytes stream = Zlib(rows);
    stream[0] = 0x08;  // a window of 256 bytes
    stream[1] = static_cast<std::uint8_t>(31 - (stream[0] * 256u) % 31);
    const Bytes file = PngFile({PngChunk("IHDR", PngHeaderData(64, 8, 8, PngColour::Grey)), PngChunk("IDAT", stream),
                                PngChunk("IEND", {})});

    Picture picture;
    const PictureStatus status = DecodePicture(file.data(), file.size(), PictureFormat::Png, picture);

    EXPECT_EQ(status.reason, "IDAT: invalid distance too far back");
}

}  // namespace
