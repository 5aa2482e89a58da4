// JPEG files: through libjpeg-turbo, or on Windows through the system's
// codec (the Windows Imaging Component) behind our own check of the
// headers, with the same refusals and texts.
#pragma once

#include "ByteView.h"
#include "Picture.h"
#include "PictureFaults.h"

#include <string>

namespace orvex {

// The most scans a file may have. Every scan walks every block of its
// components once, data or not, so the scans bound the decode's time as
// the size policy bounds its memory. libjpeg's and libjpeg-turbo's
// progressive script, which ImageMagick and jpegtran use too, writes 6
// scans for grey, 10 for YCbCr and 18 for CMYK; mozjpeg's scan search
// picks its scans from 64 candidates at most. 100 leaves a wide margin
// above all of them and keeps the worst file inside the size policy to
// about half a second per 2^24 pixels it claims.
constexpr int kMaxJpegScans = 100;

// The refusal of a file with more scans than that, on every system.
inline PictureStatus TooManyJpegScans()
{
    const PictureFault fault = PictureFault::TooManyScans;
    return Refused(fault, std::string(PictureFaultText(fault)) + " (more than " +
                              std::to_string(kMaxJpegScans) + ")");
}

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
