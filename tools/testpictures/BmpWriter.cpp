/*
 * Builds a BMP in memory, front to back: file header, info header, masks, palette, then the
 * pixels, either plain rows or RLE data. The pixel offset and the file size are not known when the
 * file header is written, so they go in as zeros and are patched once the bytes before them in the
 * count exist. Both public functions share the header path through Layout and differ in where the
 * pixel data comes from. The patches use fixed offsets, so the file header must be the first thing
 * in the buffer.
 */
#include "BmpWriter.h"

#include "RleEncoder.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::uint32_t HeaderSize(BmpHeader header)
{
    switch (header) {
    case BmpHeader::Core12: return 12;
    case BmpHeader::Os2Short16: return 16;
    case BmpHeader::Info40: return 40;
    case BmpHeader::V2_52: return 52;
    case BmpHeader::V3_56: return 56;
    case BmpHeader::Os2Full64: return 64;
    case BmpHeader::V4_108: return 108;
    case BmpHeader::V5_124: return 124;
    }
    // Reached only by a value that is none of the enumerators.
    return 0;
}

bool IsWindowsV2OrLater(BmpHeader header)
{
    return header == BmpHeader::V2_52 || header == BmpHeader::V3_56 ||
           header == BmpHeader::V4_108 || header == BmpHeader::V5_124;
}

// The size is held apart from any Image, so that EncodeRawRleBmp() can write headers for a picture
// that has no pixels in memory.
struct Layout {
    int width;
    int height;
    int bits;
    BmpVariant variant;
    std::vector<std::uint32_t> palette;
};

// These 14 bytes put the file size at offset 2 and the pixel offset at 10, the positions that
// SetLe32() patches later.
void PutFileHeader(Bytes& out)
{
    out.push_back('B');
    out.push_back('M');
    PutLe32(out, 0);  // file size, set at the end
    PutLe32(out, 0);
    PutLe32(out, 0);  // pixel offset, set when known
}

void PutCoreHeader(Bytes& out, const Layout& layout)
{
    PutLe32(out, 12);
    PutLe16(out, layout.width);
    PutLe16(out, layout.height);
    PutLe16(out, 1);
    PutLe16(out, layout.bits);
}

void PutInfoHeader(Bytes& out, const Layout& layout)
{
    const BmpVariant& v = layout.variant;
    const std::uint32_t size = HeaderSize(v.header);
    const std::size_t start = out.size();
    PutLe32(out, size);
    PutLe32(out, layout.width);
    // A negative height is how BMP marks rows stored from the top down.
    PutLe32(out, v.topDown ? -layout.height : layout.height);
    PutLe16(out, 1);
    PutLe16(out, layout.bits);
    // The short OS/2 header ends here: 4 + 4 + 4 + 2 + 2 = 16 bytes.
    if (size == 16)
        return;
    PutLe32(out, static_cast<std::uint32_t>(v.compression));
    PutLe32(out, 0);     // image size, optional for these encodings
    PutLe32(out, 2835);  // 72 dpi
    PutLe32(out, 2835);
    PutLe32(out, v.coloursUsed);
    PutLe32(out, 0);
    // The 52-byte header has room for three masks after the first 40 bytes; the later ones also
    // hold the alpha mask.
    if (IsWindowsV2OrLater(v.header))
        for (int i = 0; i < (v.header == BmpHeader::V2_52 ? 3 : 4); ++i)
            PutLe32(out, v.masks[i]);
    if (v.header == BmpHeader::V4_108 || v.header == BmpHeader::V5_124)
        PutLe32(out, 0x73524742);  // 'sRGB'
    // Fills the fields not written above with zeros up to the size the header states: bytes 40 to
    // 63 for Os2Full64, 60 to 107 for V4_108.
    out.resize(start + size, 0);
}

// Only the 40-byte header has its masks behind it, between header and palette; the later Windows
// headers carry them inside, written by PutInfoHeader().
void PutTrailingMasks(Bytes& out, const BmpVariant& v)
{
    if (v.header != BmpHeader::Info40)
        return;
    if (v.compression == BmpCompression::BitFields)
        for (int i = 0; i < 3; ++i)
            PutLe32(out, v.masks[i]);
    if (v.compression == BmpCompression::AlphaBitFields)
        for (int i = 0; i < 4; ++i)
            PutLe32(out, v.masks[i]);
}

void PutPalette(Bytes& out, const Layout& layout)
{
    if (layout.bits > 8)
        return;
    const bool core = layout.variant.header == BmpHeader::Core12;
    // At 4 bits a count of 0 writes 16 entries. Entries past the picture's own colours are black.
    const std::size_t entries =
        layout.variant.coloursUsed == 0 ? std::size_t{1} << layout.bits : layout.variant.coloursUsed;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint32_t colour = i < layout.palette.size() ? layout.palette[i] : Rgb(0, 0, 0);
        out.push_back(BlueOf(colour));
        out.push_back(GreenOf(colour));
        out.push_back(RedOf(colour));
        // The 12-byte header goes with entries of 3 bytes; the others have a fourth, reserved
        // byte.
        if (!core)
            out.push_back(0);
    }
}

// Palette positions by colour, so that large pictures are indexed in one
// pass rather than one palette search per pixel.
using PalettePositions = std::unordered_map<std::uint32_t, std::size_t>;

std::vector<std::uint32_t> DistinctColours(const Image& image)
{
    std::vector<std::uint32_t> colours;
    PalettePositions seen;
    // emplace() succeeds only for a colour not yet seen, so pixels A, B, A give the palette A, B.
    for (std::uint32_t word : image.pixels)
        if (seen.emplace(word, colours.size()).second)
            colours.push_back(word);
    return colours;
}

Indices IndicesOf(const Image& image, const std::vector<std::uint32_t>& palette)
{
    PalettePositions positions;
    for (std::size_t i = 0; i < palette.size(); ++i)
        positions.emplace(palette[i], i);
    Indices indices;
    indices.reserve(image.pixels.size());
    for (std::uint32_t word : image.pixels) {
        const auto found = positions.find(word);
        // EncodeBmp() takes the palette from the same picture, so there each colour is found; a
        // missing one would get the index just past the palette.
        const std::size_t index = found == positions.end() ? palette.size() : found->second;
        indices.push_back(static_cast<std::uint8_t>(index));
    }
    return indices;
}

// The mask is one run of bits, found in plain C++ for every compiler.
std::uint32_t PackChannel(std::uint8_t value, std::uint32_t mask)
{
    // Without this return the search for the lowest set bit would find none to stop at.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask >> shift & 1u))
        ++shift;
    int bits = 0;
    while (shift + bits < 32 && (mask >> (shift + bits) & 1u))
        ++bits;
    // Keeps the channel's top bits: 200 with mask 0x7C00 has shift 10 and 5 bits, so 200 >> 3 = 25
    // and the result is 0x6400. The run must be no longer than 8 bits, or the right shift would be
    // by a negative count.
    return static_cast<std::uint32_t>(value >> (8 - bits)) << shift;
}

// Compression Rgb stores no masks in use, so these are the fixed layouts: 5 bits a channel at 16
// bits, 8 at 32.
void DefaultMasks(int bits, std::uint32_t (&masks)[4])
{
    const std::uint32_t m16[4] = {0x7C00, 0x03E0, 0x001F, 0};
    const std::uint32_t m32[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0};
    std::copy_n(bits == 16 ? m16 : m32, 4, masks);
}

// Bits outside the colour masks are set, so that a reader that does not
// mask them out shows it.
std::uint32_t PackMasked(std::uint32_t word, const std::uint32_t (&masks)[4], int bits)
{
    // The alpha mask is left out, so alpha bits get the filler too. Pure red with the default
    // 32-bit masks becomes 0x5AFF0000.
    const std::uint32_t colourBits = masks[0] | masks[1] | masks[2];
    const std::uint32_t all = bits == 16 ? 0xFFFF : 0xFFFFFFFF;
    return PackChannel(RedOf(word), masks[0]) | PackChannel(GreenOf(word), masks[1]) |
           PackChannel(BlueOf(word), masks[2]) | (0x5A5A5A5A & all & ~colourBits);
}

void PutRow(Bytes& out, const Image& image, const Indices& indices, int y, const Layout& layout,
            const std::uint32_t (&masks)[4])
{
    const std::size_t start = out.size();
    if (layout.bits <= 8) {
        const int perByte = 8 / layout.bits;
        for (int x = 0; x < image.width; x += perByte) {
            std::uint32_t byte = 0;
            for (int i = 0; i < perByte; ++i) {
                // The last byte of a row may reach past the picture; those positions take index 0.
                const std::uint32_t index = x + i < image.width ? indices[y * image.width + x + i] : 0;
                // The leftmost pixel sits in the highest bits: at 4 bits the indices 1, 2, 3 give
                // the bytes 0x12 and 0x30. An index must fit in layout.bits, or it would spill
                // into its neighbour.
                byte |= index << (8 - layout.bits * (i + 1));
            }
            out.push_back(static_cast<std::uint8_t>(byte));
        }
    } else {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t word = image.At(x, y);
            if (layout.bits == 24) {
                out.push_back(BlueOf(word));
                out.push_back(GreenOf(word));
                out.push_back(RedOf(word));
                continue;
            }
            const std::uint32_t packed = PackMasked(word, masks, layout.bits);
            PutLe16(out, packed & 0xFFFF);
            if (layout.bits == 32)
                PutLe16(out, packed >> 16);
        }
    }
    // Rows are padded to a multiple of 4 bytes, counted from the row's own start because the pixel
    // data need not begin at such a multiple. Three pixels at 24 bits take 9 bytes and 3 of
    // padding.
    while ((out.size() - start) % 4 != 0)
        out.push_back(0);
}

void PutPlainPixels(Bytes& out, const Image& image, const Layout& layout)
{
    const Indices indices = layout.bits <= 8 ? IndicesOf(image, layout.palette) : Indices{};
    std::uint32_t masks[4];
    if (layout.variant.compression == BmpCompression::Rgb)
        DefaultMasks(layout.bits, masks);
    else
        std::copy_n(layout.variant.masks, 4, masks);
    for (int i = 0; i < image.height; ++i) {
        // Rows go bottom up unless topDown is set: with a height of 4 the first row written is y =
        // 3.
        const int y = layout.variant.topDown ? i : image.height - 1 - i;
        PutRow(out, image, indices, y, layout, masks);
    }
}

void PutHeaders(Bytes& out, const Layout& layout)
{
    PutFileHeader(out);
    if (layout.variant.header == BmpHeader::Core12)
        PutCoreHeader(out, layout);
    else
        PutInfoHeader(out, layout);
    PutTrailingMasks(out, layout.variant);
    PutPalette(out, layout);
    // Pixel data follows directly, so the current size is its offset: 14 + 40 = 54 for a 24-bit
    // picture with the 40-byte header.
    SetLe32(out, 10, static_cast<std::uint32_t>(out.size()));
}

}  // namespace

Bytes EncodeBmp(const Image& image, const BmpVariant& variant)
{
    // Only palette pictures need the colours; direct-colour ones may hold millions.
    const std::vector<std::uint32_t> palette =
        variant.bits <= 8 ? DistinctColours(image) : std::vector<std::uint32_t>{};
    const Layout layout{image.width, image.height, variant.bits, variant, palette};
    Bytes out;
    PutHeaders(out, layout);
    if (variant.compression == BmpCompression::Rle8 || variant.compression == BmpCompression::Rle4) {
        const Bytes rle = EncodeRle(IndicesOf(image, layout.palette), image.width, image.height,
                                    variant.bits);
        out.insert(out.end(), rle.begin(), rle.end());
    } else {
        PutPlainPixels(out, image, layout);
    }
    SetLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

Bytes EncodeRawRleBmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                      const Bytes& rleData)
{
    BmpVariant variant;
    variant.bits = bits;
    variant.compression = bits == 8 ? BmpCompression::Rle8 : BmpCompression::Rle4;
    // Makes PutPalette() write just the given entries; an empty palette leaves 0 and so a full one
    // of black. The data is not checked against the size or the palette.
    variant.coloursUsed = static_cast<std::uint32_t>(palette.size());
    const Layout layout{width, height, bits, variant, palette};
    Bytes out;
    PutHeaders(out, layout);
    out.insert(out.end(), rleData.begin(), rleData.end());
    SetLe32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}
