// Our own decoder of the PNG pictures most files hold: 8 bits a sample,
// not interlaced, grey, grey and alpha, RGB, RGBA or a palette, around
// libdeflate's whole-buffer inflater.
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
// untouched, for anything else, and for a file whose stream it could not
// hold beside the picture within the reader's heap bound (4 bytes a pixel,
// one a row, and 1 MiB): such a file goes to libpng, for its answer and
// reason.
bool DecodePngOurselves(ByteView file, PictureAlpha alpha, Picture& picture);

}  // namespace orvex
