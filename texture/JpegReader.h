// JPEG files: through libjpeg-turbo, or on Windows through the system's
// codec (the Windows Imaging Component) behind our own check of the
// headers, with the same refusals and texts.
#pragma once

#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes a whole JPEG file into picture at full size, in colour. CMYK and
// Adobe YCCK files are converted to RGB here, as libjpeg leaves them as
// inks. Pictures outside the size policy are refused from the header, and
// libjpeg's working memory is bounded, so that a few bytes claiming a huge
// progressive picture cannot take gigabytes.
//
// Every libjpeg warning fails the load: warnings mean damaged data (a
// truncated file, a broken entropy stream, bytes between markers) that
// libjpeg would patch over with grey or smeared blocks, and a visibly
// broken texture is worse than the message. Bytes after the last scanline
// are not read.
PictureStatus DecodeJpeg(ByteView file, Picture& picture);

}  // namespace orvex
