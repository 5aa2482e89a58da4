/*
 * Walks the chunks from IHDR to the first IDAT and gathers the size, pixel format and palette that
 * the row code needs. Each chunk must pass its own check before the walk steps over it, and the
 * first that does not ends it with no layout. What PLTE and tRNS may do depends on the chunks
 * before them, which a small record carries from one step to the next.
 */
#include "PngPlainLayout.h"

#include "Picture.h"
#include "PictureReaders.h"
#include "PngChunkHeader.h"
#include "PngHeader.h"

#include <cstring>

namespace orvex {

namespace {

constexpr std::size_t kIhdrLength = 13;
constexpr std::size_t kMostPaletteBytes = 3 * 256;

// A small chunk's data copied out, its CRC checked on the copy.
bool CopySmallChunk(ByteView file, const PngChunkHeader& chunk, std::uint8_t* out, std::size_t most)
{
    if (chunk.length > most)
        return false;
    // Copied before the CRC is taken, so the bytes parsed later are the very bytes that were
    // checked.
    std::memcpy(out, file.At(chunk.at + 8), chunk.length);
    return PngChunkCrcMatches(file, chunk, out);
}

std::uint32_t BytesPerPixel(std::uint8_t colour)
{
    switch (colour) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

std::optional<PngPlainLayout> ReadHeader(ByteView file)
{
    std::uint8_t ihdr[kIhdrLength];
    const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file, kPngIhdrAt);
    if (!chunk || !IsPngChunk(*chunk, "IHDR") || chunk->length != kIhdrLength ||
        !CopySmallChunk(file, *chunk, ihdr, sizeof ihdr))
        return std::nullopt;
    PngPlainLayout layout{};
    layout.width = ReadBe32(ihdr);
    layout.height = ReadBe32(ihdr + 4);
    // The cast comes before the check: an unknown colour type such as 5 gets 0 bytes a pixel,
    // which the plain test below refuses, so no layout leaves with an unnamed value.
    layout.colour = static_cast<PngPlainColour>(ihdr[9]);
    layout.bytesPerPixel = BytesPerPixel(ihdr[9]);
    const bool plain = ihdr[8] == 8 && layout.bytesPerPixel != 0 && ihdr[10] == 0 && ihdr[11] == 0 && ihdr[12] == 0;
    const bool sized = layout.width > 0 && layout.height > 0 && layout.width <= kMaxPictureSide &&
                       layout.height <= kMaxPictureSide &&
                       std::uint64_t(layout.width) * layout.height <= std::uint64_t(kMaxPicturePixels);
    if (!plain || !sized)
        return std::nullopt;
    // Only where the walk starts for now: 8 + 13 + 12 = 33, just past IHDR with its length, type
    // and CRC. The real IDAT position replaces it at the end of the walk.
    layout.firstIdat = chunk->at + chunk->length + kPngChunkFrame;
    return layout;
}

// What the chunks before the stream have told so far.
struct Seen {
    std::uint32_t paletteEntries = 0;
    bool palette = false;
    bool transparency = false;
};

bool ReadPalette(ByteView file, const PngChunkHeader& chunk, PngPlainLayout& layout, Seen& seen)
{
    std::uint8_t rgb[kMostPaletteBytes];
    if (layout.colour != PngPlainColour::Palette || seen.palette || seen.transparency || chunk.length == 0 ||
        chunk.length % 3 != 0 || !CopySmallChunk(file, chunk, rgb, sizeof rgb))
        return false;
    seen.palette = true;
    seen.paletteEntries = static_cast<std::uint32_t>(chunk.length / 3);
    // All 256 entries are filled, since a pixel's index can be any byte. A 6-byte chunk gives two
    // colours, and indices 2 to 255 become black.
    for (std::uint32_t i = 0; i < 256; ++i)
        layout.palette[i] = i < seen.paletteEntries ? PackRgba(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2])
                                                    : PackRgba(0, 0, 0);
    return true;
}

bool ReadTransparency(ByteView file, const PngChunkHeader& chunk, PngPlainLayout& layout, Seen& seen)
{
    std::uint8_t alpha[256];
    // No more alphas than colours are taken, which also keeps the count within the 256 bytes here.
    if (layout.colour != PngPlainColour::Palette || !seen.palette || seen.transparency || chunk.length == 0 ||
        chunk.length > seen.paletteEntries || !CopySmallChunk(file, chunk, alpha, sizeof alpha))
        return false;
    seen.transparency = true;
    // Only the top byte changes: 0xFF332211 with alpha 0x80 becomes 0x80332211. Entries past the
    // chunk's end stay opaque.
    for (std::uint32_t i = 0; i < chunk.length; ++i)
        layout.palette[i] = (layout.palette[i] & 0x00FFFFFFu) | std::uint32_t(alpha[i]) << 24;
    return true;
}

// A chunk libpng skips: ancillary, of a size it would take, CRC right.
bool SkipsChunk(ByteView file, const PngChunkHeader& chunk)
{
    // A capital first letter marks a critical chunk. So gAMA is stepped over, while an IEND or a
    // second IHDR before the stream ends the walk.
    const bool ancillary = chunk.type[0] >= 'a';
    return ancillary && chunk.length <= kMaxPngChunkMemory && PngChunkCrcMatches(file, chunk, file.At(chunk.at + 8));
}

bool ReadChunk(ByteView file, const PngChunkHeader& chunk, PngPlainLayout& layout, Seen& seen)
{
    if (IsPngChunk(chunk, "PLTE"))
        return ReadPalette(file, chunk, layout, seen);
    if (IsPngChunk(chunk, "tRNS"))
        return ReadTransparency(file, chunk, layout, seen);
    return SkipsChunk(file, chunk);
}

}  // namespace

std::optional<PngPlainLayout> ReadPngPlainLayout(ByteView file)
{
    std::optional<PngPlainLayout> layout = ReadHeader(file);
    if (!layout)
        return std::nullopt;
    Seen seen;
    for (std::uint64_t at = layout->firstIdat;;) {
        const std::optional<PngChunkHeader> chunk = ReadPngChunkHeader(file, at);
        if (!chunk)
            return std::nullopt;
        if (IsPngChunk(*chunk, "IDAT")) {
            // Without a palette the pixels' indices would have no colours to look up.
            if (layout->colour == PngPlainColour::Palette && !seen.palette)
                return std::nullopt;
            layout->firstIdat = at;
            return layout;
        }
        if (!ReadChunk(file, *chunk, *layout, seen))
            return std::nullopt;
        at += chunk->length + kPngChunkFrame;
    }
}

}  // namespace orvex
