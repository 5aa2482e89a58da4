// Truevision TGA files.
#pragma once

#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes a whole TGA file into picture: colour-mapped, true-colour and
// grey images (types 1, 2, 3) and their run-length forms (9, 10, 11), of
// 8, 15, 16, 24 and 32 bits, from any of the four origins. The alpha the
// header's alpha bits announce is kept when alpha is FromFile. Everything
// that can be refused from the header and the data is refused before the
// buffer is made: the size policy, uncompressed data missing from the
// file, run-length data that ends early or runs past the picture. The
// footer, the extension area and the origin's x and y are not used.
PictureStatus DecodeTga(ByteView file, PictureAlpha alpha, Picture& picture);

}  // namespace orvex
