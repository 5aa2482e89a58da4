// The size a PNG file claims, checked before any decoder sees the file.
#pragma once

#include "ByteView.h"
#include "PictureReaders.h"

namespace orvex {

// Reads the signature and the IHDR chunk that must follow it, and refuses
// a file without them or a picture outside the size policy, so that no
// decoder allocates for a size the policy refuses. Everything else in the
// header is the decoder's to judge.
PictureStatus CheckPngHeader(ByteView file);

}  // namespace orvex
