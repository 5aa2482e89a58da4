#include "GLTexture.h"

#include "Teksturowanie.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstring>

namespace orvex {

namespace {

// More errors than any GL keeps queued: the loop ends even where
// glGetError keeps answering.
constexpr int kMostQueuedErrors = 32;

void ClearErrors()
{
    for (int i = 0; i < kMostQueuedErrors && glGetError() != GL_NO_ERROR; ++i) {
    }
}

bool VersionAtLeast(const char* version, int major, int minor)
{
    int haveMajor = 0;
    int haveMinor = 0;
    if (std::sscanf(version, "%d.%d", &haveMajor, &haveMinor) != 2)
        return false;
    return haveMajor > major || (haveMajor == major && haveMinor >= minor);
}

// A whole name in the space-separated list, not a prefix of a longer one.
bool HasExtension(const char* name)
{
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    const std::size_t length = std::strlen(name);
    for (const char* at = list; at && (at = std::strstr(at, name)) != nullptr; at += length) {
        const bool starts = at == list || at[-1] == ' ';
        const bool ends = at[length] == ' ' || at[length] == '\0';
        if (starts && ends)
            return true;
    }
    return false;
}

bool IsPowerOfTwo(int value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

// GL's own generation builds the levels on the GL's side, from the
// picture as it is; it needs the picture to fit as a texture.
bool CanGenerateMipmaps(const char* version, const Picture& picture)
{
    if (!VersionAtLeast(version, 1, 4) && !HasExtension("GL_SGIS_generate_mipmap"))
        return false;
    const bool powersOfTwo = IsPowerOfTwo(picture.width) && IsPowerOfTwo(picture.height);
    if (!powersOfTwo && !VersionAtLeast(version, 2, 0) &&
        !HasExtension("GL_ARB_texture_non_power_of_two"))
        return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return picture.width <= largest && picture.height <= largest;
}

// Rows of RGBA words are packed as the defaults read them.
void SetTightUnpacking()
{
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Fills the bound texture's levels; empty when done, otherwise why not.
std::string UploadLevels(const char* version, const Picture& picture)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    SetTightUnpacking();
    std::string failure;
    if (CanGenerateMipmaps(version, picture)) {
        glTexParameteri(GL_TEXTURE_2D, GL_GENERATE_MIPMAP, GL_TRUE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, picture.pixels.get());
    } else {
        const GLint status = gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, picture.width,
                                               picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                                               picture.pixels.get());
        if (status != 0)
            failure = reinterpret_cast<const char*>(gluErrorString(static_cast<GLenum>(status)));
    }
    glPopClientAttrib();
    const GLenum error = glGetError();
    if (failure.empty() && error != GL_NO_ERROR)
        failure = "the GL refused the texture: " +
                  std::string(reinterpret_cast<const char*>(gluErrorString(error)));
    return failure;
}

GLuint MakeTexture(const std::string& fileName, std::string& failure)
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        failure = "no GL context is current";
        return 0;
    }
    Picture picture;
    if (!LoadPicture(fileName, picture, &failure))
        return 0;
    if (picture.width == 0 || picture.height == 0) {
        failure = "the picture has no pixels";
        return 0;
    }
    ClearErrors();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    failure = UploadLevels(version, picture);
    if (failure.empty())
        return texture;
    glDeleteTextures(1, &texture);
    return 0;
}

}  // namespace

unsigned int LoadGLTexture(const std::string& fileName, std::string* reason)
{
    std::string failure;
    const GLuint texture = MakeTexture(fileName, failure);
    if (!texture && reason)
        *reason = failure;
    return texture;
}

}  // namespace orvex
