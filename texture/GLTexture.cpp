#include "GLTexture.h"

#include "MipmapLevels.h"
#include "TaskBeside.h"
#include "Teksturowanie.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdint>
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

// The picture goes in as it is where the GL takes its size: within the
// largest texture, and powers of two on both sides unless the context
// takes any size.
bool TakesPictureAsItIs(const char* version, const Picture& picture)
{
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

void UploadLevel(int level, LevelSize size, const std::uint32_t* pixels)
{
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.width, size.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
}

// The box filter makes the levels below on a second thread while the GL
// copies the picture in, both only reading it. A GL that copies in
// software, as Mesa's llvmpipe does, spends longer on that copy into fresh
// memory than the filter takes, so the levels add only their own, smaller
// copies, where GL's own mipmap generation could start only after the
// picture's copy. No GL call leaves this thread.
std::string UploadPictureAndLowerLevels(const Picture& picture)
{
    LowerLevels levels(picture.width, picture.height);
    bool made = false;
    {
        const TaskBeside filter([&levels, &made, &picture] {
            made = levels.MakeFrom(picture.pixels.get());
        });
        UploadLevel(0, {picture.width, picture.height}, picture.pixels.get());
    }
    if (!made)
        return PictureFaultText(PictureFault::OutOfMemory);
    for (int level = 1; level <= levels.Count(); ++level)
        UploadLevel(level, levels.SizeOf(level), levels.PixelsOf(level));
    return {};
}

// gluBuild2DMipmaps scales the picture to sides the GL takes.
std::string BuildScaledLevels(const Picture& picture)
{
    const GLint status = gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, picture.width, picture.height,
                                           GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.get());
    if (status != 0)
        return reinterpret_cast<const char*>(gluErrorString(static_cast<GLenum>(status)));
    return {};
}

// Fills the bound texture's levels; empty when done, otherwise why not.
std::string UploadLevels(const char* version, const Picture& picture)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    SetTightUnpacking();
    std::string failure = TakesPictureAsItIs(version, picture)
                              ? UploadPictureAndLowerLevels(picture)
                              : BuildScaledLevels(picture);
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
