/// @file
/// Texture pictures from BMP, JPEG, PNG and TGA files.
#pragma once

#include "PictureReaders.h"

#include <cstdint>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Reads a picture file into a new RGBA buffer, ready for gluBuild2DMipmaps
/// with GL_RGBA. The format is the one the file's bytes show (see
/// PictureFormatOf), whatever its name says; LoadGLTexture makes the GL
/// texture in one call. From the file to a GL texture by hand:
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
/// @param fileName The file, relative to the working folder or absolute,
///        in UTF-8. On Windows a name that is not UTF-8 names no file and
///        is refused ("the file name is not valid UTF-8"); on Linux a name
///        is the bytes the system takes, whatever their encoding.
/// @param width Receives the width in pixels on success; left as it was on
///        failure.
/// @param height Receives the height in pixels on success; left as it was
///        on failure.
/// @return The pixels, width × height words, top row first, each holding
///         the bytes red, green, blue, 255 in memory order. The caller owns
///         them and frees them with delete[]. Null on failure.
/// @par Threads
/// The GUI thread, the one that called Application.Initialize: a refusal
/// shows a box.
/// @since 1.0
std::uint32_t* LoadTexture(const std::string& fileName, int* width, int* height);

/// Reads the picture in fileName with the file's own alpha, for those who
/// want transparency: PNG alpha channels and tRNS, TGA alpha bits; 255 in
/// the pixels of files without alpha (BMP and JPEG among them). Shows no
/// box and writes nothing to stderr: a failure comes back as its reason.
/// @param fileName the file, relative to the working folder or absolute,
///        in UTF-8 as LoadTexture takes it
/// @param picture receives the pixels, top row first, red, green, blue and
///        alpha bytes in memory order, and the size; set on success only
/// @param reason when not null, receives why the file was refused
/// @return true when the picture was read
/// @par Threads
/// Any thread, and several threads at once: it shows no box.
/// @since 1.2
bool LoadPicture(const std::string& fileName, Picture& picture, std::string* reason = nullptr);

}  // namespace orvex
#pragma GCC visibility pop
