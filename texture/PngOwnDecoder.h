// Our own decoder of the PNG pictures most files hold: 8 bits a sample,
// not interlaced, grey, grey and alpha, RGB, RGBA or a palette, around
// zlib, the inflater libpng has, so that every stream gets libpng's answer.
#pragma once

#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes the file into picture as the libpng reader does (DecodePng), and
// returns true, when everything it reads is as libpng would take it: the
// chunks before the stream (ReadPngPlainLayout), each IDAT chunk whole with
// its CRC right, a zlib stream that ends with its Adler-32 at the end of
// an IDAT chunk and holds exactly the rows, within the stream budget
// (PngStreamBudget.h), every row filter known. Returns false, picture
// untouched, for anything else: such a file goes to libpng, for its answer
// and reason. The heap it takes is the picture's words and a byte a row,
// into which the rows are inflated, two rows and zlib's state.
bool DecodePngOurselves(ByteView file, PictureAlpha alpha, Picture& picture);

}  // namespace orvex
