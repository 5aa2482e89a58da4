// RLE8 and RLE4 compressed BMP pixel data.
#pragma once

#include "BmpLayout.h"
#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes the run-length data from the pixel offset to the end of the file
// into picture, already sized to the layout.
//
// Pixels that the data never sets, those skipped by a delta or by an
// end-of-line escape and all after an end-of-bitmap escape, take the
// palette's first colour, as they would in a bitmap cleared to index 0.
// Runs that reach past the right edge are cut at the edge. Decoding ends at
// an end-of-bitmap escape or at the end-of-line escape of the last row.
// Fails for data that stops before either, for a delta that leaves the
// picture and for a palette index beyond the palette.
bool DecodeRlePixels(ByteView file, const BmpLayout& layout, Picture& picture);

}  // namespace orvex
