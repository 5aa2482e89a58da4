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
/// level with RGBA8 data. The levels come from GL's own mipmap generation
/// where the context has it (OpenGL 1.4 or GL_SGIS_generate_mipmap, with
/// non-power-of-two sizes from OpenGL 2.0 or GL_ARB_texture_non_power_of_two)
/// and from gluBuild2DMipmaps otherwise, which scales the picture to a power
/// of two within the largest texture size. The program's pixel unpacking
/// settings are left as they were and do not apply to the upload. GL errors
/// raised before the call are cleared, so that those of the upload can be
/// told apart. Shows no box and writes nothing to stderr.
/// @param fileName the file, relative to the working folder or absolute
/// @param reason when not null, receives why no texture was made
/// @return the texture's name, or 0 when the file was refused or the GL
///         could not make the texture (then no name is left behind)
unsigned int LoadGLTexture(const std::string& fileName, std::string* reason = nullptr);

}  // namespace orvex
#pragma GCC visibility pop
