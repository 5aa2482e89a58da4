// Stored TGA pixels of every kind and depth to RGBA words.
#pragma once

#include "TgaLayout.h"

#include <cstdint>

namespace orvex {

// count colours of 15, 16, 24 or 32 bits (little-endian, blue first). The
// alpha of 16 and 32 bits is kept when keepAlpha is set; 255 otherwise.
void ConvertTgaColours(const std::uint8_t* src, int bits, bool keepAlpha, int count,
                       std::uint32_t* out);

// Converts stored pixels of one layout: colours, greys, or indices into
// its colour map.
class TgaPixelConverter {
public:
    explicit TgaPixelConverter(const TgaLayout& layout);

    // Converts count pixels from src into out. False when an index lies
    // outside the colour map.
    bool Convert(const std::uint8_t* src, int count, std::uint32_t* out) const;

private:
    bool ConvertIndices(const std::uint8_t* src, int count, std::uint32_t* out) const;
    void ConvertGreys(const std::uint8_t* src, int count, std::uint32_t* out) const;

    const TgaLayout& layout_;
};

}  // namespace orvex
