// Our own reading of a PNG file's picture stream, for a reader that hands
// the file to a system codec which does not check it: WIC decodes a stream
// with a wrong Adler-32, a copy from before the stream's start or data
// past the last row, all of which libpng refuses.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

#include <cstdint>

namespace orvex {

// The layout of the picture's rows, from the IHDR chunk.
struct PngRows {
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t pixelBits;  // the bits of one pixel in the file
    bool interlaced;
    bool paletteMissing;  // a picture of palette indices without a PLTE chunk before its stream
};

// Inflates the stream whose first IDAT chunk begins at firstIdat as the
// libpng reader does: in the same pieces of the same chunks, row by row
// and pass by pass, then what follows the last row, each chunk's CRC
// checked at its end, under the same PngStreamBudget. So a file is refused
// at the same fault with the same reason as libpng gives: zlib's own text
// after "IDAT: ", a row filter PNG does not have, too little or too much
// image data, more stream than the picture may take, the file's end; and
// before the stream's first byte, as libpng, its first chunk's length and a
// palette missing.
// Nothing is kept of the rows.
PictureStatus CheckPngStream(ByteView file, std::uint64_t firstIdat, const PngRows& rows);

}  // namespace orvex
