// Uncompressed BMP pixel data: palette, 16, 24 and 32 bits.
#pragma once

#include "BmpLayout.h"
#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// True when every row of the uncompressed pixel data lies in the file; the
// last row may lack its padding.
bool PlainPixelsPresent(ByteView file, const BmpLayout& layout);

// Decodes the pixel data into picture, already sized to the layout; the
// data must be present. Fails for a palette index beyond the palette and
// for bit fields that are not one run of bits each.
bool DecodePlainPixels(ByteView file, const BmpLayout& layout, Picture& picture);

}  // namespace orvex
