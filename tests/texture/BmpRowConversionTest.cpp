// The fastest conversions of direct-colour rows against the plain ones, on
// the same files of every bit depth: widths on and off the vector width,
// rows at odd addresses behind a gap and a last row without its padding,
// the file ending right after it, so that a read past the last pixel shows
// under the address sanitizer.
#include "BmpLayout.h"
#include "BmpPlainPixels.h"
#include "Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace orvex;

namespace {

struct DepthCase {
    const char* label;
    BmpVariant variant;
    int colours;     // palette size for indexed depths, 0 for direct colour
    int quantiseTo;  // bits per channel kept, 8 when exact
};

void PrintTo(const DepthCase& c, std::ostream* out)
{
    *out << c.label;
}

BmpVariant Depth(int bits)
{
    BmpVariant variant;
    variant.bits = bits;
    return variant;
}

BmpVariant Fields32(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    BmpVariant variant = Depth(32);
    variant.compression = BmpCompression::BitFields;
    variant.masks[0] = red;
    variant.masks[1] = green;
    variant.masks[2] = blue;
    return variant;
}

// Distinct for every index below 256: the red channel alone is a bijection.
std::uint32_t PaletteColour(std::uint32_t index)
{
    return Rgb(index * 37 & 0xFF, index * 91 & 0xFF, (index * 53 + 7) & 0xFF);
}

Image SampleImage(int width, int height, int colours)
{
    Image image{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
    std::uint32_t state = 12345u + static_cast<std::uint32_t>(width);
    for (std::uint32_t& word : image.pixels) {
        state = state * 1664525u + 1013904223u;
        word = colours > 0 ? PaletteColour((state >> 8) % colours) : (state >> 8) | 0xFF000000u;
    }
    return image;
}

std::uint32_t ReadField(const Bytes& bytes, std::size_t at)
{
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | std::uint32_t(bytes[at + 3]) << 24;
}

void WriteField(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = value >> (8 * i) & 0xFF;
}

// Moves the pixels back by gap bytes, so that no row starts where the
// writer put it.
Bytes WithGapBeforePixels(Bytes bytes, int gap)
{
    const std::uint32_t offset = ReadField(bytes, 10);
    bytes.insert(bytes.begin() + offset, std::size_t(gap), 0xEE);
    WriteField(bytes, 10, offset + gap);
    return bytes;
}

Bytes WithoutLastRowPadding(Bytes bytes, int width, int bits)
{
    const std::size_t rowBytes = (std::size_t(width) * bits + 7) / 8;
    const std::size_t stride = (std::size_t(width) * bits + 31) / 32 * 4;
    bytes.resize(bytes.size() - (stride - rowBytes));
    return bytes;
}

std::vector<std::uint32_t> Decode(const Bytes& bytes, const DirectRowConversions& conversions)
{
    std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    const ByteView file(exact.get(), bytes.size());
    BmpLayout layout;
    Picture picture;
    const bool decoded = ReadBmpLayout(file, layout) == PictureFault::NoFault &&
                         PlainPixelsPresent(file, layout) &&
                         AllocatePicture(picture, layout.width, layout.height) &&
                         DecodePlainPixels(file, layout, conversions, picture) == PictureFault::NoFault;
    EXPECT_TRUE(decoded);
    if (!decoded)
        return {};
    return {picture.pixels.get(), picture.pixels.get() + std::size_t(layout.width) * layout.height};
}

class RowConversionTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(RowConversionTest, FastestGivesThePlainPixels)
{
    const DepthCase& c = GetParam();
    constexpr int kHeight = 3;
    for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49, 63, 64, 65, 100})
        for (int gap : {0, 1, 2, 3})
            for (bool padded : {true, false}) {
                SCOPED_TRACE("width " + std::to_string(width) + ", gap " + std::to_string(gap) +
                             (padded ? "" : ", last row unpadded"));
                const Image image = SampleImage(width, kHeight, c.colours);
                Bytes bytes = WithGapBeforePixels(EncodeBmp(image, c.variant), gap);
                if (!padded)
                    bytes = WithoutLastRowPadding(bytes, width, c.variant.bits);
                const Image expected = Quantised(image, c.quantiseTo, c.quantiseTo, c.quantiseTo);

                const std::vector<std::uint32_t> plain = Decode(bytes, PlainRowConversions());
                const std::vector<std::uint32_t> fastest = Decode(bytes, FastestRowConversions());

                ASSERT_EQ(fastest, plain);
                ASSERT_EQ(plain, expected.pixels);
            }
}

std::string CaseName(const ::testing::TestParamInfo<DepthCase>& info)
{
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(
    Depths, RowConversionTest,
    ::testing::Values(DepthCase{"Bits1", Depth(1), 2, 8}, DepthCase{"Bits4", Depth(4), 16, 8},
                      DepthCase{"Bits8", Depth(8), 256, 8}, DepthCase{"Bits16", Depth(16), 0, 5},
                      DepthCase{"Bits24", Depth(24), 0, 8}, DepthCase{"Bits32", Depth(32), 0, 8},
                      DepthCase{"Bits32BgrxFields", Fields32(0xFF0000, 0x00FF00, 0x0000FF), 0, 8},
                      DepthCase{"Bits32RgbaFields", Fields32(0x0000FF, 0x00FF00, 0xFF0000), 0, 8}),
    CaseName);

}  // namespace
