// Writes pictures as TGA files: every image type, depth and origin, run
// lengths across rows, optional ID, footer and extension area.
#pragma once

#include "BmpWriter.h"
#include "Image.h"

#include <cstdint>
#include <string>

enum class TgaType : std::uint8_t {
    Mapped = 1,
    Direct = 2,
    Grey = 3,
    RleMapped = 9,
    RleDirect = 10,
    RleGrey = 11,
};

enum class TgaOrigin { BottomLeft, TopLeft, BottomRight, TopRight };

struct TgaVariant {
    TgaType type = TgaType::Direct;
    int bits = 24;         // per stored pixel: the index for mapped types
    int mapBits = 24;      // per colour map entry
    int alphaBits = -1;    // the descriptor's count; -1 for the depth's own (8 at 32, 1 at 16)
    std::uint16_t firstIndex = 0;  // the colour map's first entry index
    TgaOrigin origin = TgaOrigin::BottomLeft;
    std::string id;        // the image ID field
    bool footer = false;   // a TGA 2.0 footer with an extension area
};

struct TgaPicture {
    Bytes bytes;
    Image expected;  // the pixels a reader returns with the file's alpha
};

// The picture in the given form. Mapped types list the picture's colours
// in order of first appearance. Run lengths run across rows wherever the
// pixels repeat, and raw packets as well.
TgaPicture EncodeTga(const Image& image, const TgaVariant& variant);

// A TGA of the given header fields and raw pixel data after the header,
// for files the encoder would never write.
Bytes EncodeRawTga(TgaType type, int width, int height, int bits, const Bytes& data);
