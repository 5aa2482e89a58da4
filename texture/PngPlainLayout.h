// What our own PNG decoder needs of a file before its stream: the pictures
// it takes (8 bits a sample, not interlaced, no colour key) and the colours
// of their palettes.
#pragma once

#include "ByteView.h"

#include <cstdint>
#include <optional>

namespace orvex {

enum class PngPlainColour : std::uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

struct PngPlainLayout {
    std::uint32_t width;
    std::uint32_t height;
    PngPlainColour colour;
    std::uint32_t bytesPerPixel;
    // A palette picture's colours as RGBA words, index by index, with the
    // tRNS chunk's alpha; black and opaque past the PLTE chunk's end, as
    // libpng leaves them.
    std::uint32_t palette[256];
    std::uint64_t firstIdat;  // where the stream's first chunk begins
};

// The layout of a file whose header CheckPngHeader has passed, when
// everything before its stream is something libpng takes as it is: every
// chunk whole with its CRC right, a type of letters, a PLTE chunk only in
// a palette picture, and tRNS only after it; no chunk libpng would refuse
// or read more from. Nothing otherwise, which leaves the file to libpng,
// for its answer and reason. Every chunk's header is read once, into
// values of our own, so a file changed while it is read cannot make us
// read outside it.
std::optional<PngPlainLayout> ReadPngPlainLayout(ByteView file);

}  // namespace orvex
