// Writes pictures as PNG files with libpng, in every colour type and bit
// depth, and builds PNG chunks by hand for damaged and hostile files.
#pragma once

#include "BmpWriter.h"
#include "Image.h"

#include <cstdint>
#include <string>

enum class PngColour { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngVariant {
    PngColour colour = PngColour::Rgba;
    int bits = 8;
    bool interlaced = false;
    // For grey and RGB: a tRNS chunk whose key is the top-left pixel's
    // colour. For palettes a tRNS chunk is written whenever the picture
    // has alpha below 255.
    bool transparentKey = false;
};

struct PngPicture {
    Bytes bytes;
    Image expected;  // the pixels a reader returns with the file's alpha
};

// The picture in the given form. The picture must hold only what the form
// stores exactly: greys for grey types, sub-byte greys of the depth, at
// most 2^bits colours for palettes; alpha is dropped by the types without
// it. 16-bit samples carry the 8-bit value in their high byte and noise in
// the low one, which a reader cutting to 8 bits must drop.
PngPicture EncodePng(const Image& image, const PngVariant& variant);

// The picture as an 8-bit RGBA PNG written straight from its words, with
// libpng's default filters and compression: fast enough for large
// pictures. A cross build writes unfiltered rows through zlib
// (PngRgbaChunks.cpp).
Bytes EncodeRgbaPng(const Image& image);

// The chunk of the given type and data, with its length and CRC.
Bytes PngChunk(const char* type, const Bytes& data);

// The 13 bytes of an IHDR chunk's data.
Bytes PngHeaderData(std::uint32_t width, std::uint32_t height, int bits, PngColour colour,
                    bool interlaced = false);

// The signature followed by the chunks.
Bytes PngFile(const std::vector<Bytes>& chunks);

// The stream cut into IDAT chunks of chunkBytes each, the last one shorter.
std::vector<Bytes> IdatChunks(const Bytes& stream, std::size_t chunkBytes);

// A zlib stream of count zero bytes, made without holding them all.
Bytes ZlibZeros(std::uint64_t count);

// A zlib stream of the bytes.
Bytes Zlib(const Bytes& bytes);

// A zlib stream of the bytes whose copies reach back before its first
// byte: compressed against a dictionary of the bytes themselves, whose
// mark the header then leaves out, as if there were none.
Bytes ZlibReachingBeforeItsStart(const Bytes& bytes);
