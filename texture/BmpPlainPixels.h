// Uncompressed BMP pixel data: palette, 16, 24 and 32 bits.
#pragma once

#include "BmpLayout.h"
#include "BmpRowConversion.h"
#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// True when every row of the uncompressed pixel data lies in the file; the
// last row may lack its padding.
bool PlainPixelsPresent(ByteView file, const BmpLayout& layout);

// Decodes the pixel data into picture, already sized to the layout.
// Refuses a row that the file does not hold, a palette index beyond the
// palette and bit fields that are not one run of bits each.
PictureFault DecodePlainPixels(ByteView file, const BmpLayout& layout, Picture& picture);

// The same with the given conversions of direct-colour rows, so that the
// fastest can be held against the plain ones.
PictureFault DecodePlainPixels(ByteView file, const BmpLayout& layout,
                               const DirectRowConversions& direct, Picture& picture);

}  // namespace orvex
