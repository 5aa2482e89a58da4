/// @file
/// JPEG files through libjpeg-turbo.
#pragma once

#include "ByteView.h"
#include "Picture.h"

#include <cstdint>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Decodes a whole JPEG file into picture at full size, in colour; false
/// when it cannot. CMYK and Adobe YCCK files are converted to RGB here, as
/// libjpeg leaves them as inks. Pictures of more than maxPixels pixels are
/// refused before any pixel is decoded.
///
/// Every libjpeg warning fails the load: warnings mean damaged data (a
/// truncated file, a broken entropy stream, bytes between markers) that
/// libjpeg would patch over with grey or smeared blocks, and a visibly
/// broken texture is worse than the message. Bytes after the last scanline
/// are not read.
bool DecodeJpeg(ByteView file, std::int64_t maxPixels, Picture& picture);

}  // namespace orvex
#pragma GCC visibility pop
