// Conversion of stored rows of 24-bit and 32-bit direct colour, as BMP and
// TGA files hold them, to RGBA words: the bulk of the work for large
// pictures.
#pragma once

#include <cstdint>

namespace orvex {

// Converts width pixels from src, reading no byte past the last pixel.
using RowConversion = void (*)(const std::uint8_t* src, int width, std::uint32_t* out);

struct DirectRowConversions {
    RowConversion bgr;   // 3 bytes a pixel: blue, green, red
    RowConversion bgrx;  // 4 bytes a pixel: blue, green, red, ignored
    RowConversion bgra;  // 4 bytes a pixel: blue, green, red, alpha
};

// One pixel at a time, on any machine.
DirectRowConversions PlainRowConversions();

// The fastest this processor runs; the same words as the plain ones.
DirectRowConversions FastestRowConversions();

}  // namespace orvex
