// The header fields of a TGA file that decoding needs, already validated.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstdint>
#include <vector>

namespace orvex {

enum class TgaKind { Mapped, Direct, Grey };

struct TgaLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;
    TgaKind kind = TgaKind::Direct;
    bool rle = false;
    int bitsPerPixel = 0;     // 8 or 16 for Mapped (the index), 15 to 32 otherwise
    bool keepAlpha = false;   // the pixels' alpha is wanted and the file has some
    bool topDown = false;     // the first stored row is the top one
    bool rightToLeft = false; // a stored row starts at its right end
    std::uint32_t firstIndex = 0;        // the colour map's first entry index
    std::vector<std::uint32_t> palette;  // RGBA words of the colour map, for Mapped
    std::uint64_t pixelOffset = 0;       // inside the file
};

// Bytes a stored pixel takes.
inline int TgaPixelBytes(int bits)
{
    return (bits + 7) / 8;
}

// The row of a picture, top row first, that stored row number stored
// fills.
inline std::int64_t TgaPictureRow(const TgaLayout& layout, std::int64_t stored)
{
    return layout.topDown ? stored : layout.height - 1 - stored;
}

// Reads the header, skips the image ID and reads the colour map. Refuses
// what no TGA file holds (a colour map type other than 0 or 1, an image
// type not in the format), the types and depths not read (no image data,
// Huffman coding, depths other than the format's), and a header, ID or
// colour map cut off by the end of the file. The size is not checked
// here; the footer and extension area are not looked at.
PictureFault ReadTgaLayout(ByteView file, PictureAlpha alpha, TgaLayout& layout);

}  // namespace orvex
