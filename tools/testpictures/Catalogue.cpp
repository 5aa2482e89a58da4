/*
 * Builds the list of generated picture files in memory, pairs each with the pixels a correct
 * decoder gives back, and writes them to disk together with the bombs. TestPictures passes one
 * vector through the Add functions, which append a group each. A BMP entry joins a picture to a
 * BmpVariant put together by the small helpers and goes through EncodeBmp, while the RLE escape
 * files are spelled out byte by byte. JPEG entries go through TestJpeg and carry a tolerance; BMP
 * entries must match exactly.
 */
#include "Catalogue.h"

#include "Bombs.h"
#include "JpegSource.h"

#include <fstream>

namespace {

constexpr std::uint32_t kFill = Rgb(10, 20, 30);
constexpr std::uint32_t kRed = Rgb(255, 0, 0);
constexpr std::uint32_t kGreen = Rgb(0, 255, 0);
constexpr std::uint32_t kBlue = Rgb(0, 0, 255);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
// The byte lists in AddRle use these positions directly: 0 is the fill, 1 red, 2 green, 3 blue and
// 4 white. Reordering the palette changes what those lists draw. The fill has to stay at 0,
// because that is the colour expected where the data skips pixels.
const std::vector<std::uint32_t> kRlePalette = {kFill, kRed, kGreen, kBlue, kWhite};

Image Literal(int width, int height, std::vector<std::uint32_t> pixels)
{
    return Image{width, height, std::move(pixels)};
}

BmpVariant Variant(BmpHeader header, int bits, BmpCompression compression = BmpCompression::Rgb)
{
    BmpVariant v;
    v.header = header;
    v.bits = bits;
    v.compression = compression;
    return v;
}

// An alpha mask of 0 stands for a file without alpha, and the pictures expected from such files
// are opaque.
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

// Works on its own copy and returns it, so these helpers nest in one expression without touching
// the caller's variant.
BmpVariant TopDown(BmpVariant v)
{
    v.topDown = true;
    return v;
}

BmpVariant ColoursUsed(BmpVariant v, std::uint32_t count)
{
    v.coloursUsed = count;
    return v;
}

TestPicture Bmp(std::string name, const Image& image, const BmpVariant& variant)
{
    return {std::move(name), EncodeBmp(image, variant), image, 0};
}

// For depths that lose colour: the file is encoded from image, but the loader is held to expected,
// since 16-bit pixels cannot give all 8 bits of each channel back.
TestPicture Bmp(std::string name, const Image& image, const BmpVariant& variant,
                const Image& expected)
{
    return {std::move(name), EncodeBmp(image, variant), expected, 0};
}

TestPicture Jpeg(std::string name, const Image& image, JpegKind kind, const Image& expected,
                 int tolerance)
{
    // The bytes are fetched before name is moved from, because TestJpeg needs it. Where the JPEG
    // files are read from disk the name picks the file, so a renamed entry needs files generated
    // under the new name.
    Bytes bytes = TestJpeg(name, image, kind);
    return {std::move(name), std::move(bytes), expected, tolerance};
}

// 24-bit pixels need neither palette nor masks, which leaves the header and the row order as what
// varies. BMP rows are padded to a multiple of four bytes: a quad row grows from 6 to 8, a colours
// row from 15 to 16.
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
    // The bit counts must match the masks of the files that expect these pictures. The second
    // pixel of colours has red 57; 5 bits keep 57 >> 3 = 7, which widens to 58, so comparing with
    // colours itself would fail.
    const Image c555 = Quantised(colours, 5, 5, 5);
    const Image c565 = Quantised(colours, 5, 6, 5);
    const Image c444 = Quantised(colours, 4, 4, 4);
    const Image c363 = Quantised(colours, 3, 6, 3);
    all.push_back(Bmp("colours-32.bmp", colours, Variant(BmpHeader::Info40, 32)));
    // Red lies in the lowest byte, the reverse of the usual blue-first order, so a loader that
    // ignores the masks swaps red and blue.
    all.push_back(Bmp("colours-32-fields-rgba-v3.bmp", colours,
                      Masked(BmpHeader::V3_56, 32, BmpCompression::BitFields,
                             0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000)));
    // No mask covers the low byte, and it must not be taken for alpha.
    all.push_back(Bmp("colours-32-fields-info40.bmp", colours,
                      Masked(BmpHeader::Info40, 32, BmpCompression::BitFields,
                             0xFF000000, 0x00FF0000, 0x0000FF00, 0)));
    all.push_back(Bmp("colours-32-alphafields-info40.bmp", colours,
                      Masked(BmpHeader::Info40, 32, BmpCompression::AlphaBitFields,
                             0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)));
    // Without masks a 16-bit BMP pixel means 5 bits a channel with the top bit unused, hence c555.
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
    // Uneven masks with a gap: red is bits 0 to 2, green bits 3 to 8 and blue bits 13 to 15, while
    // bits 9 to 12 belong to nothing. Shifts fixed for 555 or 565 fail here.
    all.push_back(Bmp("colours-16-363-v4.bmp", colours,
                      Masked(BmpHeader::V4_108, 16, BmpCompression::BitFields,
                             0x0007, 0x01F8, 0xE000, 0), c363));
}

// Pixels are palette indices here, so a picture may have no more colours than the depth can name:
// 16 at 4 bits, 2 at 1 bit. The odd widths end a row inside a byte: 7 pixels of 4 bits fill three
// and a half bytes, 11 of 1 bit fill one byte and three bits.
void AddPalettes(std::vector<TestPicture>& all)
{
    const Image sixteen = SixteenColourImage();
    const Image two = TwoColourImage();
    all.push_back(Bmp("sixteen-8-full.bmp", sixteen, Variant(BmpHeader::Info40, 8)));
    // An 8-bit index could name 256 colours; the count declares the 16 that the picture has.
    all.push_back(Bmp("sixteen-8-partial.bmp", sixteen,
                      ColoursUsed(Variant(BmpHeader::Info40, 8), 16)));
    all.push_back(Bmp("sixteen-4.bmp", sixteen, Variant(BmpHeader::Info40, 4)));
    all.push_back(Bmp("sixteen-4-topdown-v5.bmp", sixteen,
                      TopDown(Variant(BmpHeader::V5_124, 4))));
    all.push_back(Bmp("sixteen-4-core12.bmp", sixteen, Variant(BmpHeader::Core12, 4)));
    all.push_back(Bmp("sixteen-8-os2full64.bmp", sixteen, Variant(BmpHeader::Os2Full64, 8)));
    all.push_back(Bmp("two-1.bmp", two, Variant(BmpHeader::Info40, 1)));
    all.push_back(Bmp("two-1-partial.bmp", two, ColoursUsed(Variant(BmpHeader::Info40, 1), 2)));
    all.push_back(Bmp("two-1-core12.bmp", two, Variant(BmpHeader::Core12, 1)));
    all.push_back(Bmp("two-4-partial.bmp", two, ColoursUsed(Variant(BmpHeader::Info40, 4), 2)));
    all.push_back(Bmp("grey-8.bmp", GreyImage(), Variant(BmpHeader::Info40, 8)));
}

void AddRle(std::vector<TestPicture>& all)
{
    // Neighbours in a grey row always differ, so there is no run longer than one pixel.
    all.push_back(Bmp("grey-rle8.bmp", GreyImage(),
                      Variant(BmpHeader::Info40, 8, BmpCompression::Rle8)));
    // The bottom row of this picture is a single run of 11, while the rows above change after one
    // or two pixels.
    all.push_back(Bmp("two-rle8-v4.bmp", TwoColourImage(),
                      ColoursUsed(Variant(BmpHeader::V4_108, 8, BmpCompression::Rle8), 2)));
    all.push_back(Bmp("sixteen-rle4.bmp", SixteenColourImage(),
                      Variant(BmpHeader::Info40, 4, BmpCompression::Rle4)));
    all.push_back(Bmp("sixteen-rle4-os2full64.bmp", SixteenColourImage(),
                      Variant(BmpHeader::Os2Full64, 4, BmpCompression::Rle4)));

    // The literals show the top row first, the byte lists the bottom row. In the first file 3, 1
    // draws three reds; 0, 3, 2, 3, 4, 0 copies green, blue and white and ends with a padding
    // byte; 0, 0 ends the row. Later 0, 2, 2, 1 moves two right and one up, from column 2 to
    // column 4 of the next row. In the 4-bit file 5, 0x12 alternates the two halves: red, green,
    // red, green, red.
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

// A side of 0 is a valid picture, not an error: the expected image keeps both sides as given and
// has no pixels.
void AddEmpty(std::vector<TestPicture>& all)
{
    all.push_back(Bmp("empty-width.bmp", Literal(0, 3, {}), Variant(BmpHeader::Info40, 24)));
    all.push_back(Bmp("empty-height.bmp", Literal(4, 0, {}), Variant(BmpHeader::Info40, 8)));
}

Image Grey(const Image& image)
{
    Image out = image;
    for (auto& word : out.pixels) {
        // The weights add up to 1000 and the 500 rounds, so white stays 255 and pure red gives
        // (76245 + 500) / 1000 = 76. RowSamples in JpegWriter.cpp uses the same formula for grey
        // files; if the two drift apart, the tolerance is spent on the difference.
        const std::uint32_t y =
            (RedOf(word) * 299 + GreenOf(word) * 587 + BlueOf(word) * 114 + 500) / 1000;
        word = Rgb(y, y, y);
    }
    return out;
}

void AddJpeg(std::vector<TestPicture>& all)
{
    const Image smooth = SmoothImage();
    // Tolerances follow the loss on the way: 3 for grey, which has no colour conversion, 6 for
    // colour, 8 for inks, which are also divided by black and multiplied back, and 12 for quad,
    // whose hard edges JPEG keeps less closely than gradients.
    all.push_back(Jpeg("smooth.jpg", smooth, JpegKind::Baseline, smooth, 6));
    all.push_back(Jpeg("smooth-progressive.jpeg", smooth, JpegKind::Progressive, smooth, 6));
    all.push_back(Jpeg("smooth-restarts.jpg", smooth, JpegKind::Restarts, smooth, 6));
    all.push_back(Jpeg("smooth-grey.jpe", smooth, JpegKind::Grey, Grey(smooth), 3));
    all.push_back(Jpeg("smooth-cmyk.jpg", smooth, JpegKind::AdobeCmyk, smooth, 8));
    all.push_back(Jpeg("smooth-ycck.jpg", smooth, JpegKind::AdobeYcck, smooth, 8));
    all.push_back(Jpeg("smooth-cmyk-plain.jpg", smooth, JpegKind::PlainCmyk, smooth, 8));
    all.push_back(Jpeg("quad.jpg", QuadImage(), JpegKind::Baseline, QuadImage(), 12));
}

}  // namespace

// Each call encodes the whole list again, so a caller that needs it more than once does better to
// keep the result.
std::vector<TestPicture> TestPictures()
{
    std::vector<TestPicture> all;
    AddHeaderVersions(all);
    AddDirectColour(all);
    AddPalettes(all);
    AddRle(all);
    AddEmpty(all);
    AddJpeg(all);
    return all;
}

bool WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so this one test covers the
    // open as well.
    return static_cast<bool>(out);
}

bool WriteTestPictures(const std::string& folder)
{
    // The first failure ends the work; files written before it stay in the folder.
    for (const TestPicture& picture : TestPictures())
        if (!WriteBytes(folder + "/" + picture.fileName, picture.bytes))
            return false;
    for (const TestBomb& bomb : TestBombs())
        if (!WriteBytes(folder + "/" + bomb.fileName, bomb.bytes))
            return false;
    return true;
}
