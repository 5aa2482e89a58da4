// The header fields of a BMP file that decoding needs, already validated.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstdint>
#include <vector>

namespace orvex {

enum class BmpEncoding { Plain, BitFields, Rle8, Rle4 };

struct BmpLayout {
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive; topDown gives the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    BmpEncoding encoding = BmpEncoding::Plain;
    std::uint32_t masks[3] = {};         // red, green, blue for 16 and 32 bits
    std::vector<std::uint32_t> palette;  // RGBA words, for up to 8 bits
    std::uint64_t pixelOffset = 0;       // inside the file
};

// Reads the file header, one of the OS/2 1.x core, Windows info (40 bytes
// and its V2 to V5 extensions) or OS/2 2.x headers, the masks and the
// palette. Refuses anything not accepted: other signatures, header sizes,
// bit counts or compressions, a negative width, masks, a palette or a
// pixel offset outside the file. The size is not checked here.
PictureFault ReadBmpLayout(ByteView file, BmpLayout& layout);

}  // namespace orvex
