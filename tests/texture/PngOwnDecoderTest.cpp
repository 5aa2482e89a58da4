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

#include <cstring>

using namespace orvex;

namespace {

// The catalogue's 8-bit pictures that are neither interlaced nor keyed.
bool IsOurs(const std::string& name)
{
    return name.find("-8") != std::string::npos && name.find("interlaced") == std::string::npos &&
           name.find("key") == std::string::npos;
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

// RGBA noise stored in chunks of 8 KiB: more stream than the heap bound
// lets the decoder join beside the picture, and little enough in one chunk.
TEST(PngOwnDecoderTest, LeavesAStreamItCouldNotJoinWithinTheHeapBoundToLibpng)
{
    const int side = 640;
    const Bytes stream = Zlib(FilteredRows(side, side, 4));
    ASSERT_GT(stream.size(), std::size_t{1} << 20);
    std::vector<Bytes> chunks{PngChunk("IHDR", PngHeaderData(side, side, 8, PngColour::Rgba))};
    for (const Bytes& idat : IdatChunks(stream, 8192))
        chunks.push_back(idat);
    chunks.push_back(PngChunk("IEND", {}));
    const Bytes split = PngFile(chunks);
    const Bytes whole = PngFile({chunks.front(), PngChunk("IDAT", stream), chunks.back()});

    Picture picture;
    EXPECT_FALSE(DecodePngOurselves(ViewOf(split), PictureAlpha::FromFile, picture));
    EXPECT_TRUE(DecodePngOurselves(ViewOf(whole), PictureAlpha::FromFile, picture));
    EXPECT_TRUE(DecodePicture(split.data(), split.size(), PictureFormat::Png, picture).Ok());
}

// zlib keeps only the window the stream's header names and refuses a copy
// from further back; libdeflate would copy it from what it wrote.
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
