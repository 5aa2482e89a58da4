/*
 * Builds the test pictures for the image loader in memory, each one a file name, its encoded
 * bytes, the pixels a reader should give and a tolerance, and writes them to a folder together
 * with the bombs. Small helpers fill in a format variant, and the Bmp, Jpeg, Png and Tga helpers
 * encode an image with it and pair the bytes with the expected pixels. The Add functions each
 * append one group of cases to the same list, and TestPictures calls them in turn. BMP and JPEG
 * cases name their expected pixels here, while the PNG and TGA encoders hand theirs back with the
 * bytes. WriteTestPictures puts the files in one folder, so file names must not repeat between
 * groups.
 */
#include "Catalogue.h"

#include "Bombs.h"
#include "JpegSource.h"
#include "PngSamples.h"
#include "PngSource.h"
#include "TgaWriter.h"

#include <fstream>

namespace {

constexpr std::uint32_t kFill = Rgb(10, 20, 30);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
// The order is part of the test data: the raw RLE bytes below use these positions, so 1 is red, 2
// green, 3 blue and 4 white. The fill colour must stay at 0, because pixels that an escape skips
// are expected to have palette entry 0.
const std::vector<std::uint32_t> kRlePalette = {kFill, kRed, kGreen, kBlue, kWhite};

// Pixels run row by row from the top row, even where the file stores the bottom row first. Nothing
// checks the count here, so the caller must pass width * height of them, or none when a side is 0.
Image Literal(int width, int height, std::vector<std::uint32_t> pixels)
{
    return Image{width, height, std::move(pixels)};
}

// Fields not set here keep the defaults of BmpVariant: no masks, rows bottom up, and a full
// palette with the colours-used field at 0.
BmpVariant Variant(BmpHeader header, int bits, BmpCompression compression = BmpCompression::Rgb)
{
    BmpVariant v;
    v.header = header;
    v.bits = bits;
    v.compression = compression;
    return v;
}

// The masks go in the order red, green, blue, alpha, and an alpha of 0 means that the pixels carry
// none.
BmpVariant Masked(BmpHeader header, int bits, BmpCompression compression,
                  std::uint32_t red, std::uint32_t green, std::uint32_t blue, std::uint32_t alpha)
{
    BmpVariant v = Variant(header, bits, compression);
    v.masks[0] = red;
    v.masks[1] = green;
    v.masks[2] = blue;
    v.masks[3] = alpha;
    return v;
}

// Takes and returns the variant by value, so that calls can be nested around Variant without
// changing a shared one.
BmpVariant TopDown(BmpVariant v)
{
    v.topDown = true;
    return v;
}

// A count of 16 at 8 bits, for example, writes 16 palette entries in place of 256, so the pixel
// data begins earlier in the file.
BmpVariant ColoursUsed(BmpVariant v, std::uint32_t count)
{
    v.coloursUsed = count;
    return v;
}

// For forms that keep the colours whole: the source image is also the expected result, with a
// tolerance of 0.
TestPicture Bmp(std::string name, const Image& image, const BmpVariant& variant)
{
    return {std::move(name), EncodeBmp(image, variant), image, 0};
}

// For forms that lose colour bits: the caller gives the reduced picture, which must still be
// matched exactly.
TestPicture Bmp(std::string name, const Image& image, const BmpVariant& variant,
                const Image& expected)
{
    return {std::move(name), EncodeBmp(image, variant), expected, 0};
}

TestPicture Jpeg(std::string name, const Image& image, JpegKind kind, const Image& expected,
                 int tolerance)
{
    // Encoded before the return, because the braces there are evaluated left to right: the name
    // would already be moved from when TestJpeg needed it.
    Bytes bytes = TestJpeg(name, image, kind);
    return {std::move(name), std::move(bytes), expected, tolerance};
}

// 24-bit pixels need neither palette nor masks, so these cases differ only in header and row
// order. A top-down file still expects the same upright picture, because only the storage order
// changes.
void AddHeaderVersions(std::vector<TestPicture>& all)
{
    const Image quad = QuadImage();
    const Image colours = ColourImage();
    all.push_back(Bmp("quad-info40-24.bmp", quad, Variant(BmpHeader::Info40, 24)));
    all.push_back(Bmp("quad-core12-24.bmp", quad, Variant(BmpHeader::Core12, 24)));
    all.push_back(Bmp("quad-os2short16-24.bmp", quad, Variant(BmpHeader::Os2Short16, 24)));
    all.push_back(Bmp("quad-os2full64-24.bmp", quad, Variant(BmpHeader::Os2Full64, 24)));
    all.push_back(Bmp("colours-info40-24.bmp", colours, Variant(BmpHeader::Info40, 24)));
    all.push_back(Bmp("colours-topdown-24.bmp", colours, TopDown(Variant(BmpHeader::Info40, 24))));
    all.push_back(Bmp("colours-v4-24.bmp", colours, Variant(BmpHeader::V4_108, 24)));
    all.push_back(Bmp("colours-v5-topdown-24.bmp", colours, TopDown(Variant(BmpHeader::V5_124, 24))));
}

void AddDirectColour(std::vector<TestPicture>& all)
{
    const Image colours = ColourImage();
    // The three numbers are the bits kept of red, green and blue. They must agree with the masks
    // of the case that uses the picture: 0xF800, 0x07E0 and 0x001F have 5, 6 and 5 bits set, which
    // is c565.
    const Image c555 = Quantised(colours, 5, 5, 5);
    const Image c565 = Quantised(colours, 5, 6, 5);
    const Image c444 = Quantised(colours, 4, 4, 4);
    const Image c363 = Quantised(colours, 3, 6, 3);
    all.push_back(Bmp("colours-32.bmp", colours, Variant(BmpHeader::Info40, 32)));
    // With red in the lowest byte, the little-endian pixel lies in the file as red, green, blue,
    // alpha. A reader that ignores the masks and assumes blue first would swap red and blue.
    all.push_back(Bmp("colours-32-fields-rgba-v3.bmp", colours,
                      Masked(BmpHeader::V3_56, 32, BmpCompression::BitFields,
                             0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)));
    // The colours sit in the upper three bytes and the lowest byte is spare, so a reader has to
    // shift by the mask and not by a fixed amount.
    all.push_back(Bmp("colours-32-fields-info40.bmp", colours,
                      Masked(BmpHeader::Info40, 32, BmpCompression::BitFields,
                             0xFF000000, 0x00FF0000, 0x0000FF00, 0)));
    all.push_back(Bmp("colours-32-alphafields-info40.bmp", colours,
                      Masked(BmpHeader::Info40, 32, BmpCompression::AlphaBitFields,
                             0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)));
    // Without bit fields a 16-bit pixel is 5-5-5 with its top bit unused, hence c555 and no masks.
    all.push_back(Bmp("colours-16-555.bmp", colours, Variant(BmpHeader::Info40, 16), c555));
    all.push_back(Bmp("colours-16-555-topdown-os2.bmp", colours,
                      TopDown(Variant(BmpHeader::Os2Full64, 16)), c555));
    all.push_back(Bmp("colours-16-565-info40.bmp", colours,
                      Masked(BmpHeader::Info40, 16, BmpCompression::BitFields,
                             0xF800, 0x07E0, 0x001F, 0), c565));
    all.push_back(Bmp("colours-16-565-v5.bmp", colours,
                      Masked(BmpHeader::V5_124, 16, BmpCompression::BitFields,
                             0xF800, 0x07E0, 0x001F, 0), c565));
    all.push_back(Bmp("colours-16-444-v2.bmp", colours,
                      Masked(BmpHeader::V2_52, 16, BmpCompression::BitFields,
                             0x0F00, 0x00F0, 0x000F, 0), c444));
    // Red is in the lowest bits here, the channels have unequal widths, and bits 9 to 12 belong to
    // none: 0x0007 is bits 0 to 2, 0x01F8 bits 3 to 8 and 0xE000 bits 13 to 15.
    all.push_back(Bmp("colours-16-363-v4.bmp", colours,
                      Masked(BmpHeader::V4_108, 16, BmpCompression::BitFields,
                             0x0007, 0x01F8, 0xE000, 0), c363));
}

// A palette stores full colours, so these cases expect the source exactly; the image must not have
// more colours than its bit depth can index.
void AddPalettes(std::vector<TestPicture>& all)
{
    const Image sixteen = SixteenColourImage();
    const Image two = TwoColourImage();
    all.push_back(Bmp("sixteen-8-full.bmp", sixteen, Variant(BmpHeader::Info40, 8)));
    all.push_back(Bmp("sixteen-8-partial.bmp", sixteen,
                      ColoursUsed(Variant(BmpHeader::Info40, 8), 16)));
    all.push_back(Bmp("sixteen-4.bmp", sixteen, Variant(BmpHeader::Info40, 4)));
    all.push_back(Bmp("sixteen-4-topdown-v5.bmp", sixteen,
                      TopDown(Variant(BmpHeader::V5_124, 4))));
    all.push_back(Bmp("sixteen-4-core12.bmp", sixteen, Variant(BmpHeader::Core12, 4)));
    all.push_back(Bmp("sixteen-8-os2full64.bmp", sixteen, Variant(BmpHeader::Os2Full64, 8)));
    all.push_back(Bmp("two-1.bmp", two, Variant(BmpHeader::Info40, 1)));
    // Two entries are already the full palette at 1 bit, so this file differs from two-1.bmp only
    // in stating the count.
    all.push_back(Bmp("two-1-partial.bmp", two, ColoursUsed(Variant(BmpHeader::Info40, 1), 2)));
    all.push_back(Bmp("two-1-core12.bmp", two, Variant(BmpHeader::Core12, 1)));
    all.push_back(Bmp("two-4-partial.bmp", two, ColoursUsed(Variant(BmpHeader::Info40, 4), 2)));
    all.push_back(Bmp("grey-8.bmp", GreyImage(), Variant(BmpHeader::Info40, 8)));
}

// The first four files come from the encoder; the others are written by hand as byte pairs. A
// count and a value make a run, while a leading 0 escapes: 0 0 ends the line, 0 1 ends the bitmap,
// 0 2 moves right and up by the next two bytes, and 0 with 3 or more copies that many pixels,
// padded to an even number of bytes.
void AddRle(std::vector<TestPicture>& all)
{
    all.push_back(Bmp("grey-rle8.bmp", GreyImage(),
                      Variant(BmpHeader::Info40, 8, BmpCompression::Rle8)));
    all.push_back(Bmp("two-rle8-v4.bmp", TwoColourImage(),
                      ColoursUsed(Variant(BmpHeader::V4_108, 8, BmpCompression::Rle8), 2)));
    all.push_back(Bmp("sixteen-rle4.bmp", SixteenColourImage(),
                      Variant(BmpHeader::Info40, 4, BmpCompression::Rle4)));
    all.push_back(Bmp("sixteen-rle4-os2full64.bmp", SixteenColourImage(),
                      Variant(BmpHeader::Os2Full64, 4, BmpCompression::Rle4)));

    // Single letters let the expected rows below line up as a picture. In the first file, 2 2
    // draws two greens in the second row from the bottom, 0 2 2 1 moves from column 2 to column 4
    // one row up, and 2 3 draws two blues there. In the 4-bit file one byte holds two pixels: 5,
    // 0x12 gives R G R G R, and the stretch of five takes three bytes and one of padding, where
    // the stretch of three fills two bytes and needs none.
    const std::uint32_t F = kFill, R = kRed, G = kGreen, B = kBlue, W = kWhite;
    // Rows bottom first: runs and a padded absolute stretch; a delta across
    // a row end; a lone pixel and an early end of bitmap.
    all.push_back({"rle8-escapes.bmp",
                   EncodeRawRleBmp(6, 4, 8, kRlePalette,
                                   {3, 1, 0, 3, 2, 3, 4, 0, 0, 0,
                                    2, 2, 0, 2, 2, 1, 2, 3, 0, 0,
                                    1, 4, 0, 1}),
                   Literal(6, 4, {W, F, F, F, F, F,
                                  F, F, F, F, B, B,
                                  G, G, F, F, F, F,
                                  R, R, R, G, B, W}),
                   0});
    // Runs past the right edge are cut; the last row's end of line ends
    // the data without an end of bitmap.
    all.push_back({"rle8-overrun.bmp",
                   EncodeRawRleBmp(3, 2, 8, kRlePalette,
                                   {5, 1, 0, 0, 0, 4, 2, 2, 3, 3, 0, 0}),
                   Literal(3, 2, {G, G, B, R, R, R}), 0});
    // Alternating runs, an even and an odd (padded) absolute stretch, a
    // delta within a row and an early end of bitmap.
    all.push_back({"rle4-escapes.bmp",
                   EncodeRawRleBmp(5, 4, 4, kRlePalette,
                                   {5, 0x12, 0, 0,
                                    0, 3, 0x34, 0x30, 0, 2, 1, 0, 1, 0x40, 0, 0,
                                    0, 5, 0x12, 0x34, 0x10, 0, 0, 0,
                                    2, 0x44, 0, 1}),
                   Literal(5, 4, {W, W, F, F, F,
                                  R, G, B, W, R,
                                  B, W, B, F, W,
                                  R, G, R, G, R}),
                   0});
}

// A picture without pixels is a valid result and not an error: the expected image is empty but
// keeps its other side, 3 rows or 4 columns.
void AddEmpty(std::vector<TestPicture>& all)
{
    all.push_back(Bmp("empty-width.bmp", Literal(0, 3, {}), Variant(BmpHeader::Info40, 24)));
    all.push_back(Bmp("empty-height.bmp", Literal(4, 0, {}), Variant(BmpHeader::Info40, 8)));
}

Image Grey(const Image& image)
{
    Image out = image;
    for (auto& word : out.pixels) {
        // The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure
        // red becomes (76245 + 500) / 1000 = 76.
        const std::uint32_t y =
            (RedOf(word) * 299 + GreenOf(word) * 587 + BlueOf(word) * 114 + 500) / 1000;
        word = Rgb(y, y, y);
    }
    return out;
}

// JPEG loses detail, so each case allows a difference, chosen per kind and picture. The grey file
// holds brightness alone and is compared with the greyed source; the CMYK and YCCK files are
// compared with the RGB source, so a reader must convert them back.
void AddJpeg(std::vector<TestPicture>& all)
{
    const Image smooth = SmoothImage();
    all.push_back(Jpeg("smooth.jpg", smooth, JpegKind::Baseline, smooth, 6));
    all.push_back(Jpeg("smooth-progressive.jpeg", smooth, JpegKind::Progressive, smooth, 6));
    all.push_back(Jpeg("smooth-restarts.jpg", smooth, JpegKind::Restarts, smooth, 6));
    all.push_back(Jpeg("smooth-grey.jpe", smooth, JpegKind::Grey, Grey(smooth), 3));
    all.push_back(Jpeg("smooth-cmyk.jpg", smooth, JpegKind::AdobeCmyk, smooth, 8));
    all.push_back(Jpeg("smooth-ycck.jpg", smooth, JpegKind::AdobeYcck, smooth, 8));
    all.push_back(Jpeg("smooth-cmyk-plain.jpg", smooth, JpegKind::PlainCmyk, smooth, 8));
    all.push_back(Jpeg("quad.jpg", QuadImage(), JpegKind::Baseline, QuadImage(), 12));
}

// Each colour gets an alpha of its own, so that a palette holds it.
Image AlphaPerColour(const Image& image)
{
    // The alpha depends on the colour alone, so equal pixels stay equal and the number of colours
    // does not grow. Red 255 with green 0 gives 765 + 17 = 782, of which the low byte is 14. Blue
    // has no part in it, so two colours that differ only in blue share an alpha.
    Image out = image;
    for (auto& word : out.pixels)
        word = (word & 0x00FFFFFFu) | ((RedOf(word) * 3u + GreenOf(word) + 17u) & 0xFF) << 24;
    return out;
}

// Copies red over green and blue and keeps the alpha, so that a format with one grey channel can
// hold the picture.
Image GreyAlpha(const Image& image)
{
    Image out = image;
    for (auto& word : out.pixels)
        word = Rgba(RedOf(word), RedOf(word), RedOf(word), AlphaOf(word));
    return out;
}

// Bits are counted per channel, or per index for a palette, not per pixel as in TgaOf. The flags
// are positional: false, true means not interlaced but with a transparent colour.
PngVariant PngOf(PngColour colour, int bits, bool interlaced = false, bool key = false)
{
    PngVariant v;
    v.colour = colour;
    v.bits = bits;
    v.interlaced = interlaced;
    v.transparentKey = key;
    return v;
}

// The expected pixels come back from TestPng with the bytes, because the variant decides what
// survives, such as a colour made transparent. The name is passed on first and moved only
// afterwards.
TestPicture Png(std::string name, const Image& image, const PngVariant& variant)
{
    PngPicture png = TestPng(name, image, variant);
    return {std::move(name), std::move(png.bytes), std::move(png.expected), 0};
}

// Covers each of the fifteen pairs of colour type and bit depth that PNG allows, and adds
// transparency by key colour and by palette.
void AddPngColourTypes(std::vector<TestPicture>& all)
{
    // A width of 13 fills no whole number of bytes at these depths: 13, 26 and 52 bits leave 3, 6
    // and 4 spare bits at the end of a row.
    for (int bits : {1, 2, 4})
        all.push_back(Png("png-grey-" + std::to_string(bits) + ".png", GreyLevels(13, 5, bits),
                          PngOf(PngColour::Grey, bits)));
    all.push_back(Png("png-grey-8.png", GreyImage(), PngOf(PngColour::Grey, 8)));
    all.push_back(Png("png-grey-16.png", GreyImage(), PngOf(PngColour::Grey, 16)));
    all.push_back(Png("png-grey-4-key.png", GreyLevels(13, 5, 4), PngOf(PngColour::Grey, 4, false, true)));
    all.push_back(Png("png-grey-8-key.png", GreyLevels(13, 5, 2), PngOf(PngColour::Grey, 8, false, true)));
    all.push_back(Png("png-grey-16-key.png", GreyLevels(13, 5, 2), PngOf(PngColour::Grey, 16, false, true)));
    all.push_back(Png("png-rgb-8.png", ColourImage(), PngOf(PngColour::Rgb, 8)));
    all.push_back(Png("png-rgb-16.png", ColourImage(), PngOf(PngColour::Rgb, 16)));
    all.push_back(Png("png-rgb-8-key.png", TwoColourImage(), PngOf(PngColour::Rgb, 8, false, true)));
    all.push_back(Png("png-rgb-16-key.png", TwoColourImage(), PngOf(PngColour::Rgb, 16, false, true)));
    all.push_back(Png("png-palette-1.png", TwoColourImage(), PngOf(PngColour::Palette, 1)));
    all.push_back(Png("png-palette-2.png", QuadImage(), PngOf(PngColour::Palette, 2)));
    all.push_back(Png("png-palette-4.png", SixteenColourImage(), PngOf(PngColour::Palette, 4)));
    all.push_back(Png("png-palette-8.png", GreyImage(), PngOf(PngColour::Palette, 8)));
    // PNG palette entries have no alpha of their own, so it travels in a separate chunk, one value
    // per entry; that is why the alpha must follow from the colour.
    all.push_back(Png("png-palette-4-trns.png", AlphaPerColour(SixteenColourImage()),
                      PngOf(PngColour::Palette, 4)));
    all.push_back(Png("png-palette-8-trns.png", AlphaPerColour(GreyImage()),
                      PngOf(PngColour::Palette, 8)));
    all.push_back(Png("png-grey-alpha-8.png", GreyAlpha(AlphaImage(5, 3)), PngOf(PngColour::GreyAlpha, 8)));
    all.push_back(Png("png-grey-alpha-16.png", GreyAlpha(AlphaImage(13, 5)),
                      PngOf(PngColour::GreyAlpha, 16)));
    all.push_back(Png("png-rgba-8.png", AlphaImage(5, 3), PngOf(PngColour::Rgba, 8)));
    all.push_back(Png("png-rgba-16.png", AlphaImage(13, 5), PngOf(PngColour::Rgba, 16)));
}

// A picture of noise whose stream is cut into chunks of a byte each, as an
// encoder may write it: their framing is twelve times the stream itself.
TestPicture PngInOneByteChunks(std::string name, const Image& image, const PngVariant& variant)
{
    // The file is put together by hand from IHDR, IDAT and IEND chunks alone, so the variant must
    // not need a palette, a key colour or interlacing.
    std::vector<Bytes> chunks = {PngChunk(
        "IHDR", PngHeaderData(std::uint32_t(image.width), std::uint32_t(image.height), variant.bits, variant.colour))};
    for (Bytes& idat : IdatChunks(Zlib(UnfilteredRows(image, variant)), 1))
        chunks.push_back(std::move(idat));
    chunks.push_back(PngChunk("IEND", {}));
    return {std::move(name), PngFile(chunks), ExpectedPixels(image, variant), 0};
}

// Pictures smaller than the interlace's 8 x 8 cell leave some passes empty;
// the largest, of noise, holds far more after its first pass than a reader
// may read ahead of its last row.
void AddPngInterlacedAndOddSizes(std::vector<TestPicture>& all)
{
    // 33 x 17 is one pixel more than four by two whole 8 x 8 cells, so the passes end in partial
    // cells at the right and bottom.
    all.push_back(Png("png-rgba-8-interlaced.png", AlphaImage(33, 17), PngOf(PngColour::Rgba, 8, true)));
    // The first pass has 16 x 16 of the 128 x 128 pixels, which is 1024 of 65536 bytes before
    // filter bytes.
    all.push_back(Png("png-rgba-8-interlaced-128.png", AlphaImage(128, 128), PngOf(PngColour::Rgba, 8, true)));
    all.push_back(PngInOneByteChunks("png-rgb-8-one-byte-chunks.png", AlphaImage(64, 64), PngOf(PngColour::Rgb, 8)));
    all.push_back(Png("png-palette-4-interlaced.png", AlphaPerColour(SixteenColourImage()),
                      PngOf(PngColour::Palette, 4, true)));
    all.push_back(Png("png-grey-16-interlaced.png", GreyImage(), PngOf(PngColour::Grey, 16, true)));
    all.push_back(Png("png-grey-1-interlaced.png", GreyLevels(7, 5, 1), PngOf(PngColour::Grey, 1, true)));
    // The only pixel belongs to the first pass, and the other six are empty.
    all.push_back(Png("png-rgb-8-1x1-interlaced.png", Literal(1, 1, {kBlue}), PngOf(PngColour::Rgb, 8, true)));
    all.push_back(Png("png-rgba-8-1x1.png", AlphaImage(1, 1), PngOf(PngColour::Rgba, 8)));
    all.push_back(Png("png-rgb-8-1x9.png", AlphaImage(1, 9), PngOf(PngColour::Rgb, 8)));
    all.push_back(Png("png-grey-2-9x1.png", GreyLevels(9, 1, 2), PngOf(PngColour::Grey, 2)));
}

// Bits are those of a whole stored pixel, and the origin names the corner where the first stored
// pixel belongs.
TgaVariant TgaOf(TgaType type, int bits, TgaOrigin origin = TgaOrigin::BottomLeft)
{
    TgaVariant v;
    v.type = type;
    v.bits = bits;
    v.origin = origin;
    return v;
}

// For a mapped picture, bits is the size of an index and mapBits that of a colour in the map. The
// map's first entry answers to firstIndex, so a reader must subtract it before looking up a
// colour.
TgaVariant Mapped(TgaType type, int bits, int mapBits, std::uint16_t firstIndex = 0)
{
    TgaVariant v = TgaOf(type, bits);
    v.mapBits = mapBits;
    v.firstIndex = firstIndex;
    return v;
}

// Changes the alpha bits without the pixel size: a 32-bit pixel with 0 alpha bits still takes four
// bytes, but the fourth is not alpha.
TgaVariant AlphaBitsOf(TgaVariant v, int alphaBits)
{
    v.alphaBits = alphaBits;
    return v;
}

TgaVariant WithFooter(TgaVariant v, std::string id)
{
    v.footer = true;
    v.id = std::move(id);
    return v;
}

// EncodeTga returns the expected pixels too, since 15 and 16-bit pixels cannot keep the colours of
// the source.
TestPicture Tga(std::string name, const Image& image, const TgaVariant& variant)
{
    TgaPicture tga = EncodeTga(image, variant);
    return {std::move(name), std::move(tga.bytes), std::move(tga.expected), 0};
}

// The first four files store one picture from each corner, which shows whether a reader mirrors
// rows and columns independently.
void AddTgaDirect(std::vector<TestPicture>& all)
{
    const Image colours = ColourImage();
    const Image alpha = AlphaImage(19, 3);
    all.push_back(Tga("tga-24-bottom-left.tga", colours, TgaOf(TgaType::Direct, 24)));
    all.push_back(Tga("tga-24-top-left.tga", colours, TgaOf(TgaType::Direct, 24, TgaOrigin::TopLeft)));
    all.push_back(Tga("tga-24-bottom-right.tga", colours, TgaOf(TgaType::Direct, 24, TgaOrigin::BottomRight)));
    all.push_back(Tga("tga-24-top-right.tga", colours, TgaOf(TgaType::Direct, 24, TgaOrigin::TopRight)));
    all.push_back(Tga("tga-24-wide.tga", AlphaImage(37, 2), TgaOf(TgaType::Direct, 24)));
    all.push_back(Tga("tga-32-alpha.tga", alpha, TgaOf(TgaType::Direct, 32)));
    all.push_back(Tga("tga-32-no-alpha-bits.tga", alpha, AlphaBitsOf(TgaOf(TgaType::Direct, 32), 0)));
    all.push_back(Tga("tga-16-alpha-bit.tga", alpha, TgaOf(TgaType::Direct, 16)));
    all.push_back(Tga("tga-16-no-alpha-bits.tga", alpha, AlphaBitsOf(TgaOf(TgaType::Direct, 16), 0)));
    all.push_back(Tga("tga-15.tga", colours, TgaOf(TgaType::Direct, 15)));
    all.push_back(Tga("tga-24-1x1.tga", Literal(1, 1, {kRed}), TgaOf(TgaType::Direct, 24)));
    all.push_back(Tga("tga-32-1x9.tga", AlphaImage(1, 9), TgaOf(TgaType::Direct, 32, TgaOrigin::TopRight)));
    all.push_back(Tga("tga-24-9x1.tga", AlphaImage(9, 1), TgaOf(TgaType::Direct, 24, TgaOrigin::BottomRight)));
    // TGA has no signature at its start, so a reader may go by the extension; the upper-case name
    // covers that as well.
    all.push_back(Tga("TGA-FOOTER-ID.TGA", colours, WithFooter(TgaOf(TgaType::Direct, 24), "Orvex test")));
}

void AddTgaMappedAndGrey(std::vector<TestPicture>& all)
{
    const Image sixteen = SixteenColourImage();
    const Image sixteenAlpha = AlphaPerColour(sixteen);
    all.push_back(Tga("tga-mapped-8-map24.tga", sixteen, Mapped(TgaType::Mapped, 8, 24)));
    all.push_back(Tga("tga-mapped-8-map32.tga", sixteenAlpha, Mapped(TgaType::Mapped, 8, 32)));
    all.push_back(Tga("tga-mapped-8-map16.tga", sixteenAlpha, Mapped(TgaType::Mapped, 8, 16)));
    all.push_back(Tga("tga-mapped-8-map15-first-40.tga", sixteen, Mapped(TgaType::Mapped, 8, 15, 40)));
    // Sixteen colours from 300 on use indices up to 315, which do not fit in a byte, hence the
    // 16-bit indices.
    all.push_back(Tga("tga-mapped-16-first-300.tga", sixteen, Mapped(TgaType::Mapped, 16, 24, 300)));
    all.push_back(Tga("tga-grey-8.tga", GreyImage(), TgaOf(TgaType::Grey, 8)));
    all.push_back(Tga("tga-grey-16-alpha.tga", GreyAlpha(AlphaImage(13, 5)), TgaOf(TgaType::Grey, 16, TgaOrigin::TopLeft)));
}

// Runs across rows wherever pixels repeat: the two-colour picture repeats
// at the ends of its rows, the grey levels throughout.
void AddTgaRle(std::vector<TestPicture>& all)
{
    const Image two = TwoColourImage();
    all.push_back(Tga("tga-rle-24.tga", two, TgaOf(TgaType::RleDirect, 24)));
    all.push_back(Tga("tga-rle-24-top-right.tga", two, TgaOf(TgaType::RleDirect, 24, TgaOrigin::TopRight)));
    all.push_back(Tga("tga-rle-32-alpha.tga", AlphaImage(19, 3), TgaOf(TgaType::RleDirect, 32)));
    all.push_back(Tga("tga-rle-16.tga", two, TgaOf(TgaType::RleDirect, 16, TgaOrigin::TopLeft)));
    // A packet holds at most 128 pixels, so the 600 equal ones need at least five: four full and
    // one of 88. The rows are 300 wide, so the third packet, pixels 256 to 383, crosses from one
    // row into the next.
    all.push_back(Tga("tga-rle-long-runs.tga", Literal(300, 2, std::vector<std::uint32_t>(600, kGreen)),
                      TgaOf(TgaType::RleDirect, 24)));
    all.push_back(Tga("tga-rle-mapped.tga", AlphaPerColour(SixteenColourImage()),
                      Mapped(TgaType::RleMapped, 8, 32)));
    all.push_back(Tga("tga-rle-grey.tga", GreyLevels(13, 5, 2), TgaOf(TgaType::RleGrey, 8, TgaOrigin::BottomRight)));
    all.push_back(Tga("tga-rle-footer.tga", two, WithFooter(TgaOf(TgaType::RleDirect, 32), "")));
}

}  // namespace

// Encodes the whole set anew on each call, so a caller that needs it more than once should keep
// the result.
std::vector<TestPicture> TestPictures()
{
    std::vector<TestPicture> all;
    AddHeaderVersions(all);
    AddDirectColour(all);
    AddPalettes(all);
    AddRle(all);
    AddEmpty(all);
    AddJpeg(all);
    AddPngColourTypes(all);
    AddPngInterlacedAndOddSizes(all);
    AddTgaDirect(all);
    AddTgaMappedAndGrey(all);
    AddTgaRle(all);
    return all;
}

bool WriteBytes(const std::string& path, const Bytes& bytes)
{
    // If the file cannot be opened, as when its folder does not exist, the stream is in a failed
    // state, the write does nothing and the result is false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The folder must exist already. The first file that fails ends the run with false and leaves the
// earlier ones in place. The large flag affects only the time bombs, where it adds the 16384 x
// 16000 picture.
bool WriteTestPictures(const std::string& folder, bool large)
{
    for (const TestPicture& picture : TestPictures())
        if (!WriteBytes(folder + "/" + picture.fileName, picture.bytes))
            return false;
    for (const TestBomb& bomb : TestBombs())
        if (!WriteBytes(folder + "/" + bomb.fileName, bomb.bytes))
            return false;
    for (const TestBomb& bomb : TestTimeBombs(large))
        if (!WriteBytes(folder + "/" + bomb.fileName, bomb.bytes))
            return false;
    return true;
}
