// RLE8 and RLE4 compressed BMP pixel data.
#pragma once

#include "BmpLayout.h"
#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Follows the run-length data from the pixel offset on without writing a
// pixel, and refuses it where decoding would: in time proportional to the
// data, however large the picture it claims.
PictureFault WalkRlePixels(ByteView file, const BmpLayout& layout);

// Decodes the run-length data from the pixel offset to the end of the file
// into picture, already sized to the layout.
//
// Pixels that the data never sets, those skipped by a delta or by an
// end-of-line escape and all after an end-of-bitmap escape, take the
// palette's first colour, as they would in a bitmap cleared to index 0.
// Runs that reach past the right edge are cut at the edge. Decoding ends at
// an end-of-bitmap escape or at the end-of-line escape of the last row.
// Refuses data that stops before either, a delta that leaves the picture
// and a palette index beyond the palette.
PictureFault DecodeRlePixels(ByteView file, const BmpLayout& layout, Picture& picture);

}  // namespace orvex
