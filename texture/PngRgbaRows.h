// Unfiltered rows of an 8-bit PNG picture made RGBA words.
#pragma once

#include "PngPlainLayout.h"

#include <cstdint>

namespace orvex {

// Writes the width pixels of row (bytesPerPixel bytes each) to out as the
// libpng reader makes them: grey made RGB, palette indices looked up,
// alpha 255 where the picture has none, and everywhere when opaque.
void PngRowToRgba(const PngPlainLayout& layout, const std::uint8_t* row, std::uint32_t* out, bool opaque);

}  // namespace orvex
