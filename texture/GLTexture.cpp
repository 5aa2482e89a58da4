#include "GLTexture.h"

#include "FilePicture.h"
#include "MipmapLevels.h"
#include "PictureFaults.h"
#include "TaskBeside.h"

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
bool TakesSizeAsItIs(const char* version, int width, int height)
{
    const bool powersOfTwo = IsPowerOfTwo(width) && IsPowerOfTwo(height);
    if (!powersOfTwo && !VersionAtLeast(version, 2, 0) &&
        !HasExtension("GL_ARB_texture_non_power_of_two"))
        return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return width <= largest && height <= largest;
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

// The levels below the picture, once the filter has made them.
std::string UploadLowerLevels(const LowerLevels& levels, bool made)
{
    if (!made)
        return PictureFaultText(PictureFault::OutOfMemory);
    for (int level = 1; level <= levels.Count(); ++level)
        UploadLevel(level, levels.SizeOf(level), levels.PixelsOf(level));
    return {};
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
    return UploadLowerLevels(levels, made);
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

// Fills the bound texture's levels from the whole picture.
std::string FillLevels(const char* version, const Picture& picture)
{
    if (picture.width == 0 || picture.height == 0)
        return "the picture has no pixels";
    return TakesSizeAsItIs(version, picture.width, picture.height) ? UploadPictureAndLowerLevels(picture)
                                                                    : BuildScaledLevels(picture);
}

// What a second thread makes of the file while the GL makes the texture.
struct Decoding {
    Picture picture;
    std::string failure;
    bool decoded = false;
    bool levelsMade = false;
};

// Throws nothing, for TaskBeside: a failure to allocate is a refusal.
void DecodeAndFilter(const FileBytes& bytes, PictureFormat format, LevelSize size, LowerLevels& levels,
                     Decoding& decoding) noexcept
{
    try {
        const PictureStatus status = DecodeFileBytes(bytes, format, PictureAlpha::FromFile, decoding.picture);
        decoding.decoded = status.Ok();
        if (!decoding.decoded)
            decoding.failure = status.reason;
    } catch (...) {
        decoding.decoded = false;
    }
    if (decoding.decoded && decoding.picture.width == size.width && decoding.picture.height == size.height)
        decoding.levelsMade = levels.MakeFrom(decoding.picture.pixels.get());
}

// The GL makes the texture's memory for the size the header gives (Mesa
// zeroes it, which costs as much as copying the picture in) while a second
// thread decodes the picture and filters the levels below it; then the
// picture is copied into memory that is ready.
std::string FillLevelsWhileDecoding(const char* version, const FileBytes& bytes, PictureFormat format,
                                    LevelSize size)
{
    LowerLevels levels(size.width, size.height);
    Decoding decoding;
    {
        const TaskBeside decode([&] { DecodeAndFilter(bytes, format, size, levels, decoding); });
        UploadLevel(0, size, nullptr);
    }
    if (!decoding.decoded)
        return decoding.failure.empty() ? PictureFaultText(PictureFault::OutOfMemory) : decoding.failure;
    const Picture& picture = decoding.picture;
    // The mapped header changed under the decode: the file was rewritten.
    if (picture.width != size.width || picture.height != size.height)
        return FillLevels(version, picture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.get());
    return UploadLowerLevels(levels, decoding.levelsMade);
}

GLuint NewBoundTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    return texture;
}

// Runs the filling with the pixel store it needs; empty when done,
// otherwise why not, a GL error included.
template <class Fill>
std::string WithTightUnpacking(Fill fill)
{
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    SetTightUnpacking();
    std::string failure = fill();
    glPopClientAttrib();
    const GLenum error = glGetError();
    if (failure.empty() && error != GL_NO_ERROR)
        failure = "the GL refused the texture: " +
                  std::string(reinterpret_cast<const char*>(gluErrorString(error)));
    return failure;
}

// A BMP or TGA in a size the GL takes as it is decodes beside the GL's
// work; anything else is decoded first.
GLuint MakeTexture(const std::string& fileName, std::string& failure)
{
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version) {
        failure = "no GL context is current";
        return 0;
    }
    // The file is opened once: its header and its pixels are read from the
    // same bytes, as LoadPicture reads them.
    FileBytes bytes;
    failure = OpenFileBytes(bytes, fileName);
    if (!failure.empty())
        return 0;
    const ByteView file = bytes.View();
    const PictureFormat format = PictureFormatOf(fileName, file.At(0), file.Size());
    LevelSize size;
    const bool sizeKnown = ReadPictureSize(file.At(0), file.Size(), format, size.width, size.height) &&
                           TakesSizeAsItIs(version, size.width, size.height);
    Picture picture;
    if (!sizeKnown) {
        failure = DecodeFileBytes(bytes, format, PictureAlpha::FromFile, picture).reason;
        if (!failure.empty())
            return 0;
        if (picture.width == 0 || picture.height == 0) {
            failure = "the picture has no pixels";
            return 0;
        }
    }
    ClearErrors();
    GLint before = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &before);
    const GLuint texture = NewBoundTexture();
    failure = WithTightUnpacking([&] {
        return sizeKnown ? FillLevelsWhileDecoding(version, bytes, format, size) : FillLevels(version, picture);
    });
    if (failure.empty())
        return texture;
    // A picture refused after its header leaves the binding as it was.
    glDeleteTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(before));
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
