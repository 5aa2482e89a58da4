/// @file
/// Windows and OS/2 bitmap files.
#pragma once

#include "ByteView.h"
#include "Picture.h"

#include <cstdint>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Decodes a whole BMP file into picture; false when it cannot. Pictures of
/// more than maxPixels pixels are refused; uncompressed pixel data must be
/// present in the file before the buffer is made. Alpha channels are ignored.
bool DecodeBmp(ByteView file, std::int64_t maxPixels, Picture& picture);

}  // namespace orvex
#pragma GCC visibility pop
