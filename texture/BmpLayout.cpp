/*
 * Turns the headers at the front of a BMP file into a BmpLayout. ReadBmpLayout checks the
 * signature, then lets the header size stored at byte 14 choose between ReadCoreHeader and
 * ReadInfoHeader. Both settle the bit count and encoding first, because the masks and the palette
 * depend on them. Every read of the file follows a Contains check for its range. A fault returns
 * at once and leaves the layout partly filled, so its fields mean something only after NoFault.
 */
#include "BmpLayout.h"

#include "Picture.h"

#include <algorithm>
#include <cstring>

namespace orvex {

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kLargestHeaderSize = 124;

// Windows is the one kind for which compression 3 and 6 are accepted as bit fields; Core headers
// carry no compression field at all.
enum class HeaderKind { Core, Windows, Os2 };

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

// The exact Windows sizes are matched before the OS/2 range, which also covers 40, 52 and 56. So
// 40 gives Windows, 64 gives Os2, and 100 is refused. On false, kind has still been written and
// must not be used.
bool KindOfHeader(std::uint32_t size, HeaderKind& kind)
{
    switch (size) {
    case kCoreHeaderSize:
        kind = HeaderKind::Core;
        return true;
    case kInfoHeaderSize:
    case 52:
    case 56:
    case 108:
    case kLargestHeaderSize:
        kind = HeaderKind::Windows;
        return true;
    default:
        // OS/2 2.x headers run from 16 to 64 bytes; missing fields are zero.
        kind = HeaderKind::Os2;
        return size >= 16 && size <= 64;
    }
}

bool IsPlainBitCount(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Answers whether the combination is accepted, not only which encoding it names: compression 1
// with 4 bits sets Rle8 but returns false. The caller must therefore test the result before using
// encoding.
bool ChooseEncoding(HeaderKind kind, std::uint32_t compression, int bits, BmpEncoding& encoding)
{
    switch (compression) {
    case kRgb:
        encoding = BmpEncoding::Plain;
        return IsPlainBitCount(bits);
    case kRle8:
        encoding = BmpEncoding::Rle8;
        return kind != HeaderKind::Core && bits == 8;
    case kRle4:
        encoding = BmpEncoding::Rle4;
        return kind != HeaderKind::Core && bits == 4;
    case kBitFields:
    case kAlphaBitFields:
        // OS/2 2.x uses these numbers for Huffman and RLE24 instead.
        encoding = BmpEncoding::BitFields;
        return kind == HeaderKind::Windows && (bits == 16 || bits == 32);
    default:
        return false;
    }
}

void SetDefaultMasks(BmpLayout& layout)
{
    // Without masks in the file, 16-bit pixels hold five bits a channel, red in bits 10 to 14. The
    // other branch also serves palette depths, so that the masks are valid runs of bits at every
    // depth.
    if (layout.bitsPerPixel == 16) {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    } else {
        layout.masks[0] = 0xFF0000;
        layout.masks[1] = 0x00FF00;
        layout.masks[2] = 0x0000FF;
    }
}

// Bit fields of a 40-byte header follow it in the file; later versions
// hold them inside the header. Returns the bytes the masks take after it.
PictureFault ReadMasks(ByteView file, std::uint32_t headerSize, std::uint32_t compression,
                       const std::uint8_t* header, BmpLayout& layout, std::uint64_t& extraBytes)
{
    extraBytes = 0;
    // The masks of longer headers start at byte 40 of the header, the same place where they would
    // follow a 40-byte one. The header passed in is the zero-filled copy, so this read stays
    // inside it for any accepted size.
    const std::uint8_t* masks = header + kInfoHeaderSize;
    if (headerSize == kInfoHeaderSize) {
        // Compression 6 has a fourth mask, for alpha. It must be present and counts towards the
        // size, but the loop below reads only the first three.
        extraBytes = compression == kAlphaBitFields ? 16 : 12;
        if (!file.Contains(kFileHeaderSize + headerSize, extraBytes))
            return PictureFault::TruncatedMasks;
        masks = file.At(kFileHeaderSize + headerSize);
    }
    for (int channel = 0; channel < 3; ++channel)
        layout.masks[channel] = ReadLe32(masks + 4 * channel);
    return PictureFault::NoFault;
}

PictureFault ReadPalette(ByteView file, std::uint64_t offset, std::uint32_t entries,
                         std::uint32_t entrySize, BmpLayout& layout)
{
    // Widening entries first makes the product 64-bit, so it cannot wrap before the range check.
    if (!file.Contains(offset, std::uint64_t{entries} * entrySize))
        return PictureFault::TruncatedPalette;
    const std::uint8_t* p = file.At(offset);
    layout.palette.resize(entries);
    // Entries are stored blue, green, red. The step of entrySize passes over the fourth byte of
    // 4-byte entries, which is not used.
    for (std::uint32_t i = 0; i < entries; ++i, p += entrySize)
        layout.palette[i] = PackRgba(p[2], p[1], p[0]);
    return PictureFault::NoFault;
}

// A count of zero means a full palette, and a larger count than the pixels can index is cut: at 8
// bits, 0 and 300 both give 256, while 16 stays 16. Callers pass at most 8 bits.
std::uint32_t PaletteEntries(int bits, std::uint32_t coloursUsed)
{
    const std::uint32_t full = 1u << bits;
    return coloursUsed == 0 ? full : std::min(coloursUsed, full);
}

PictureFault ReadCoreHeader(ByteView file, BmpLayout& layout)
{
    if (!file.Contains(kFileHeaderSize, kCoreHeaderSize))
        return PictureFault::TruncatedHeader;
    const std::uint8_t* h = file.At(kFileHeaderSize);
    // Core dimensions are unsigned 16-bit values, so neither can be negative and topDown keeps its
    // default of false.
    layout.width = ReadLe16(h + 4);
    layout.height = ReadLe16(h + 6);
    layout.bitsPerPixel = ReadLe16(h + 10);
    if (!ChooseEncoding(HeaderKind::Core, kRgb, layout.bitsPerPixel, layout.encoding))
        return PictureFault::UnsupportedEncoding;
    SetDefaultMasks(layout);
    if (layout.bitsPerPixel > 8)
        return PictureFault::NoFault;
    // This header has no colour count, so the palette must be full: at 8 bits, 256 entries of 3
    // bytes, or 768 bytes from offset 26.
    return ReadPalette(file, kFileHeaderSize + kCoreHeaderSize, 1u << layout.bitsPerPixel, 3,
                       layout);
}

PictureFault ReadInfoHeader(ByteView file, HeaderKind kind, std::uint32_t headerSize,
                            BmpLayout& layout)
{
    if (!file.Contains(kFileHeaderSize, headerSize))
        return PictureFault::TruncatedHeader;
    // Fields beyond a short header must read as zero, not as the palette bytes that follow it. A
    // 16-byte header thus gets compression 0 and a colour count of 0, meaning plain pixels and a
    // full palette.
    std::uint8_t h[kLargestHeaderSize] = {};
    std::memcpy(h, file.At(kFileHeaderSize), std::min(headerSize, kLargestHeaderSize));

    const auto width = static_cast<std::int32_t>(ReadLe32(h + 4));
    const auto height = static_cast<std::int32_t>(ReadLe32(h + 8));
    if (width < 0)
        return PictureFault::NegativeWidth;
    layout.width = width;
    // The height is widened before it is negated, because -2147483648 has no positive counterpart
    // in 32 bits.
    layout.height = height < 0 ? -std::int64_t{height} : height;
    layout.topDown = height < 0;
    layout.bitsPerPixel = ReadLe16(h + 14);
    const std::uint32_t compression = ReadLe32(h + 16);
    if (!ChooseEncoding(kind, compression, layout.bitsPerPixel, layout.encoding))
        return PictureFault::UnsupportedEncoding;

    std::uint64_t maskBytes = 0;
    if (layout.encoding == BmpEncoding::BitFields) {
        const PictureFault fault = ReadMasks(file, headerSize, compression, h, layout, maskBytes);
        if (fault != PictureFault::NoFault)
            return fault;
    } else {
        SetDefaultMasks(layout);
    }
    if (layout.bitsPerPixel > 8)
        return PictureFault::NoFault;
    // With a 40-byte header, 8 bits and a colour count of 0, this reads 256 entries of 4 bytes
    // from offset 54. RLE pictures come here too, as they have 4 or 8 bits.
    return ReadPalette(file, kFileHeaderSize + headerSize + maskBytes,
                       PaletteEntries(layout.bitsPerPixel, ReadLe32(h + 32)), 4, layout);
}

}  // namespace

PictureFault ReadBmpLayout(ByteView file, BmpLayout& layout)
{
    if (!file.Contains(0, 2) || file.At(0)[0] != 'B' || file.At(0)[1] != 'M')
        return PictureFault::NotBmp;
    // The size field lies just past the file header, so 18 bytes are needed before it can be read.
    if (!file.Contains(0, kFileHeaderSize + 4))
        return PictureFault::TruncatedHeader;
    const std::uint8_t* start = file.At(0);
    const std::uint32_t headerSize = ReadLe32(start + kFileHeaderSize);
    HeaderKind kind;
    if (!KindOfHeader(headerSize, kind))
        return PictureFault::UnsupportedHeader;
    const PictureFault fault = kind == HeaderKind::Core
                                   ? ReadCoreHeader(file, layout)
                                   : ReadInfoHeader(file, kind, headerSize, layout);
    if (fault != PictureFault::NoFault)
        return fault;
    layout.pixelOffset = ReadLe32(start + 10);
    // A count of zero lets the offset equal the file size, which suits a picture without pixels.
    // Whether the pixel bytes are there is left to the decoders.
    if (!file.Contains(layout.pixelOffset, 0))
        return PictureFault::PixelOffsetPastEnd;
    return PictureFault::NoFault;
}

}  // namespace orvex
