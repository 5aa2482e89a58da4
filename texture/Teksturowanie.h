/// @file
/// Texture pictures from BMP and JPEG files.
#pragma once

#include <cstdint>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Reads the picture in fileName into a new buffer of width x height pixels,
/// top row first, each pixel the bytes red, green, blue, 255 in memory order,
/// ready for gluBuild2DMipmaps with GL_RGBA. A name ending in ".jpg", ".jpe"
/// or ".jpeg" is read as JPEG, any other as a Windows bitmap.
/// The caller frees the buffer with delete[]. On any failure writes
/// "orvex: cannot load NAME: REASON" to stderr, shows "Brak pliku tekstury "
/// + fileName, returns null and leaves *width and *height as they were.
/// Pictures outside the size policy of PictureReaders.h are failures.
std::uint32_t* LoadTexture(const std::string& fileName, int* width, int* height);

}  // namespace orvex
#pragma GCC visibility pop
