// Run-length encoded TGA pixel data: image types 9, 10 and 11.
#pragma once

#include "ByteView.h"
#include "Picture.h"
#include "TgaLayout.h"

namespace orvex {

// Follows the packets from the pixel offset on without writing a pixel and
// refuses them where decoding would, but for colour map indices: packets
// cut off by the end of the file, and a packet that reaches past the last
// pixel. Every packet holds at least one pixel, so the walk, like the
// decode, costs at most one step a pixel of the picture.
PictureFault WalkTgaRlePixels(ByteView file, const TgaLayout& layout);

// Decodes the packets into picture, already sized to the layout. Packets
// run on from one stored row into the next, as many writers store them.
// Refuses what the walk refuses, as the file may have changed since the
// walk passed it, and a colour map index outside the map.
PictureFault DecodeTgaRlePixels(ByteView file, const TgaLayout& layout, Picture& picture);

}  // namespace orvex
