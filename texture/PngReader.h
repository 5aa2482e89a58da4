// PNG files through libpng (PngReader.cpp), or on Windows through the
// system's codec behind our own walk of the chunks (win32/PngReaderWic.cpp),
// with the same size policy and, where they can be told, the same reasons.
// A build for a system with a codec of its own
// puts another file with this one function in this file's place.
#pragma once

#include "ByteView.h"
#include "Picture.h"

namespace orvex {

// Decodes a whole PNG file, whose header CheckPngHeader has passed, into
// picture as 8-bit RGBA: palettes and tRNS expanded, grey made RGB, 16-bit
// samples cut to their high byte, interlaced files read, alpha 255 where
// the file has none or where alpha is Opaque. Colour spaces, gamma and
// colour profiles are left alone: a texture holds data, and a normal map
// must reach the GL as it was written. Damage in any chunk, a CRC or an
// Adler-32 mismatch, and a picture stream holding more than the picture
// are refused with libpng's reason; chunks after the picture's stream are
// not looked at.
// The common pictures go to our own decoder (PngOwnDecoder.h), which
// leaves the others and every refusal to libpng.
PictureStatus DecodePng(ByteView file, PictureAlpha alpha, Picture& picture);

#if !defined(_WIN32)
// libpng alone, with the same answers, for the fuzz target that holds our
// own decoder to them.
PictureStatus DecodePngWithLibpng(ByteView file, PictureAlpha alpha, Picture& picture);
#endif

}  // namespace orvex
