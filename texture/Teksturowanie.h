/// @file
/// Texture pictures from BMP and JPEG files.
#pragma once

#include <cstdint>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Reads a picture file into a new RGBA buffer, ready for gluBuild2DMipmaps
/// with GL_RGBA. A name ending in ".jpg", ".jpe" or ".jpeg" is read as JPEG,
/// any other as a Windows bitmap. From the file to a GL texture:
///
/// @code
/// int width = 0, height = 0;
/// if (std::uint32_t* pixels = LoadTexture("picture.bmp", &width, &height)) {
///     glGenTextures(1, &texture);
///     glBindTexture(GL_TEXTURE_2D, texture);
///     gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
///     delete[] pixels;  // GL keeps its own copy
/// }
/// @endcode
///
/// On any failure it writes "orvex: cannot load NAME: REASON" to stderr,
/// shows the box "Brak pliku tekstury " + fileName, and returns null.
/// Pictures outside the size policy of PictureReaders.h are failures.
/// @param fileName The file, relative to the working folder or absolute.
/// @param width Receives the width in pixels on success; left as it was on
///        failure.
/// @param height Receives the height in pixels on success; left as it was
///        on failure.
/// @return The pixels, width × height words, top row first, each holding
///         the bytes red, green, blue, 255 in memory order. The caller owns
///         them and frees them with delete[]. Null on failure.
std::uint32_t* LoadTexture(const std::string& fileName, int* width, int* height);

}  // namespace orvex
#pragma GCC visibility pop
