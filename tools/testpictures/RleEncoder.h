// Run-length encodings of palette indices, bottom row first.
#pragma once

#include <cstdint>
#include <vector>

using Indices = std::vector<std::uint8_t>;  // one per pixel, top row first

// RLE8 or RLE4 (bits 8 or 4) with runs and absolute stretches, an
// end-of-line after every row and an end-of-bitmap at the end.
std::vector<std::uint8_t> EncodeRle(const Indices& indices, int width, int height, int bits);
