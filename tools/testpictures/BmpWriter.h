// Writes pictures as BMP files in the header versions, bit depths and
// encodings the loader accepts.
#pragma once

#include "ByteOrder.h"
#include "Image.h"

#include <cstdint>
#include <vector>

enum class BmpHeader { Core12, Os2Short16, Info40, V2_52, V3_56, Os2Full64, V4_108, V5_124 };

enum class BmpCompression : std::uint32_t {
    Rgb = 0,
    Rle8 = 1,
    Rle4 = 2,
    BitFields = 3,
    AlphaBitFields = 6,
};

struct BmpVariant {
    BmpHeader header = BmpHeader::Info40;
    int bits = 24;
    BmpCompression compression = BmpCompression::Rgb;
    std::uint32_t masks[4] = {};  // red, green, blue, alpha for bit fields
    bool topDown = false;
    // Palette entries written and stored in the colours-used field; 0
    // writes the full 2^bits palette with the field left 0.
    std::uint32_t coloursUsed = 0;
};

// The picture in the given form. Palettes list the picture's colours in
// order of first appearance; spare bits of 32-bit pixels carry junk that a
// reader must ignore.
Bytes EncodeBmp(const Image& image, const BmpVariant& variant);

// A BMP of the given palette and raw RLE data, for escape sequences the
// encoder would never produce.
Bytes EncodeRawRleBmp(int width, int height, int bits, const std::vector<std::uint32_t>& palette,
                      const Bytes& rleData);
