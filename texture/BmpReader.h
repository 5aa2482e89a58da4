// Windows and OS/2 bitmap files.
#pragma once

#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes a whole BMP file into picture. Everything that can be refused
// from the header and the pixel data is refused before the buffer is made:
// the size policy, uncompressed data missing from the file, an RLE stream
// that decoding would refuse. Alpha channels are ignored.
PictureStatus DecodeBmp(ByteView file, Picture& picture);

}  // namespace orvex
