/*
 * Parses the front of a TGA file into a TgaLayout, so that the pixel decoders need not look at the
 * header again. The fixed header comes first, then the image ID is stepped over, then the colour
 * map is either converted to RGBA words or merely skipped, and what follows is recorded as the
 * pixel offset. Each part is checked against the end of the file before it is read or passed over.
 * The layout is filled in as parsing goes on, so after a fault its contents are incomplete.
 */
#include "TgaLayout.h"

#include "TgaPixels.h"

namespace orvex {

namespace {

constexpr std::size_t kHeaderSize = 18;

enum ImageType : std::uint8_t {
    kNoImage = 0,
    kMapped = 1,
    kDirect = 2,
    kGrey = 3,
    kRleMapped = 9,
    kRleDirect = 10,
    kRleGrey = 11,
    kHuffmanMapped = 32,
    kHuffmanQuadtreeMapped = 33,
};

bool IsKnownType(std::uint8_t type)
{
    switch (type) {
    case kNoImage: case kMapped: case kDirect: case kGrey:
    case kRleMapped: case kRleDirect: case kRleGrey:
    case kHuffmanMapped: case kHuffmanQuadtreeMapped:
        return true;
    default:
        return false;
    }
}

bool IsReadType(std::uint8_t type)
{
    return type == kMapped || type == kDirect || type == kGrey || type == kRleMapped ||
           type == kRleDirect || type == kRleGrey;
}

TgaKind KindOf(std::uint8_t type)
{
    // The run-length types are the plain ones plus 8, so the low three bits give the kind: 10 & 7
    // is 2, Direct. This holds only for types IsReadType has passed; 33 & 7 would give 1.
    const std::uint8_t plain = type & 7;
    return plain == kMapped ? TgaKind::Mapped : plain == kDirect ? TgaKind::Direct : TgaKind::Grey;
}

bool IsColourDepth(int bits)
{
    return bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

bool IsReadDepth(TgaKind kind, int bits)
{
    switch (kind) {
    case TgaKind::Mapped: return bits == 8 || bits == 16;
    case TgaKind::Direct: return IsColourDepth(bits);
    case TgaKind::Grey: return bits == 8 || bits == 16;
    }
    return false;
}

struct ColourMap {
    bool present = false;
    std::uint32_t first = 0;
    std::uint32_t length = 0;
    int entryBits = 0;
};

// Entries of the colour map, made RGBA words as the pixels of their depth
// are.
PictureFault ReadPalette(ByteView file, std::uint64_t at, const ColourMap& map, bool keepAlpha,
                         TgaLayout& layout)
{
    // Checked here and not for every file, since a map that is only skipped never has its entries
    // converted.
    if (!IsColourDepth(map.entryBits) || map.length == 0)
        return PictureFault::UnsupportedEncoding;
    const std::uint64_t bytes = std::uint64_t{map.length} * TgaPixelBytes(map.entryBits);
    // Must precede the conversion, which reads map.length entries from the file without a bound of
    // its own.
    if (!file.Contains(at, bytes))
        return PictureFault::TruncatedPalette;
    layout.palette.resize(map.length);
    ConvertTgaColours(file.At(at), map.entryBits, keepAlpha, static_cast<int>(map.length),
                      layout.palette.data());
    // Palette element 0 stands for stored index map.first, so decoders subtract this before
    // looking up.
    layout.firstIndex = map.first;
    return PictureFault::NoFault;
}

}  // namespace

PictureFault ReadTgaLayout(ByteView file, PictureAlpha alpha, TgaLayout& layout)
{
    if (!file.Contains(0, kHeaderSize))
        return PictureFault::TruncatedHeader;
    const std::uint8_t* h = file.At(0);
    const std::uint8_t idLength = h[0];
    const std::uint8_t mapType = h[1];
    const std::uint8_t type = h[2];
    // Type 5 is refused here as not TGA, while type 32 passes and is refused below as an encoding
    // that is not read.
    if (mapType > 1 || !IsKnownType(type))
        return PictureFault::NotTga;
    if (!IsReadType(type))
        return PictureFault::UnsupportedEncoding;
    ColourMap map;
    map.present = mapType == 1;
    map.first = ReadLe16(h + 3);
    map.length = ReadLe16(h + 5);
    map.entryBits = h[7];
    layout.width = ReadLe16(h + 12);
    layout.height = ReadLe16(h + 14);
    layout.bitsPerPixel = h[16];
    const std::uint8_t descriptor = h[17];
    // For example, a descriptor of 0x28 means 8 alpha bits, top row first, left to right.
    const int alphaBits = descriptor & 0x0F;
    layout.rightToLeft = (descriptor & 0x10) != 0;
    layout.topDown = (descriptor & 0x20) != 0;
    layout.kind = KindOf(type);
    layout.rle = (type & 8) != 0;
    layout.keepAlpha = alpha == PictureAlpha::FromFile && alphaBits > 0;
    if (!IsReadDepth(layout.kind, layout.bitsPerPixel) ||
        (layout.kind == TgaKind::Mapped && !map.present))
        return PictureFault::UnsupportedEncoding;

    const std::uint64_t mapAt = kHeaderSize + idLength;
    if (!file.Contains(0, mapAt))
        return PictureFault::TruncatedHeader;
    // A colour map may also accompany direct or grey pixels, and its bytes still have to be
    // counted. With a 10-byte ID and 256 entries of 24 bits, the pixels start at 18 + 10 + 768 =
    // 796.
    std::uint64_t mapBytes = 0;
    if (map.present)
        mapBytes = std::uint64_t{map.length} * TgaPixelBytes(map.entryBits);
    if (layout.kind == TgaKind::Mapped) {
        const PictureFault fault = ReadPalette(file, mapAt, map, layout.keepAlpha, layout);
        if (fault != PictureFault::NoFault)
            return fault;
    } else if (!file.Contains(mapAt, mapBytes)) {
        return PictureFault::TruncatedPalette;
    }
    layout.pixelOffset = mapAt + mapBytes;
    return PictureFault::NoFault;
}

}  // namespace orvex
