// Uncompressed TGA pixel data: image types 1, 2 and 3.
#pragma once

#include "ByteView.h"
#include "Picture.h"
#include "TgaLayout.h"

namespace orvex {

// True when the file holds every stored pixel from the pixel offset on.
bool TgaPlainPixelsPresent(ByteView file, const TgaLayout& layout);

// Decodes the stored rows into picture, already sized to the layout, each
// to its place for the origin the layout gives. Refuses a row that the
// file does not hold and a colour map index outside the map.
PictureFault DecodeTgaPlainPixels(ByteView file, const TgaLayout& layout, Picture& picture);

}  // namespace orvex
