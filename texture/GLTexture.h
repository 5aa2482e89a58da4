/// @file
/// A GL texture from a picture file in one call.
#pragma once

#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// Reads the picture in fileName with its own alpha (see LoadPicture) and
/// makes it a mipmapped 2D texture of the context current on this thread:
/// generates a name, binds it to GL_TEXTURE_2D, where it stays bound, sets
/// linear magnification and trilinear minification, and fills every mipmap
/// level with RGBA8 data. Where the context takes the picture's size as it
/// is (within the largest texture size, and powers of two on both sides
/// unless it has OpenGL 2.0 or GL_ARB_texture_non_power_of_two), level 0 is
/// the picture and each level below is the one above it through a 2 x 2 box
/// filter, the same on every GL: its sides are halved, rounded down, down
/// to 1 x 1, and each of its pixels is the mean of the 2 x 2 above it,
/// channel by channel and alpha included, halves rounded up (where the
/// level above is one pixel wide or high, of the pixels it has there; the
/// last column or row of an odd side goes into no pixel below). The levels
/// are filtered on a second thread, which makes no GL call, while the GL
/// takes the picture; for a BMP or TGA that thread also decodes it while
/// the GL makes the texture's memory from the size its header gives.
/// Otherwise gluBuild2DMipmaps makes the levels, scaling
/// the picture to powers of two within the largest texture size. The
/// program's pixel unpacking settings are left as they were and do not
/// apply to the upload. GL errors raised before the call are cleared, so
/// that those of the upload can be told apart. Shows no box and writes
/// nothing to stderr.
/// @param fileName the file, relative to the working folder or absolute,
///        in UTF-8 as LoadTexture takes it
/// @param reason when not null, receives why no texture was made
/// @return the texture's name, or 0 when the file was refused or the GL
///         could not make the texture (then no name is left behind, and
///         the binding is as it was)
/// @par Threads
/// The thread on which the context that takes the texture is current
/// (a form's context is current on the GUI thread).
/// @since 1.2
unsigned int LoadGLTexture(const std::string& fileName, std::string* reason = nullptr);

}  // namespace orvex
#pragma GCC visibility pop
