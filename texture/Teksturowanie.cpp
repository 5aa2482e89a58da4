/*
 * Turns a picture file on disk into RGBA pixels for callers that differ in how they hear of
 * failure. Both entry points share one read, which opens the bytes, works out the format, decodes,
 * and hands back a reason string that is empty on success. One then gives out a bare opaque buffer
 * or reports on stderr and in a box; the other keeps the file's alpha and stays silent.
 */
#include "Teksturowanie.h"

#include "Dialogs.h"
#include "FileBytes.h"
#include "FilePicture.h"

#include <cstdio>

namespace orvex {

namespace {

// Empty when the picture was read; otherwise why not.
std::string ReadPicture(const std::string& fileName, PictureAlpha alpha, Picture& picture)
{
    FileBytes bytes;
    if (std::string failure = OpenFileBytes(bytes, fileName); !failure.empty())
        return failure;
    const ByteView file = bytes.View();
    const PictureFormat format = PictureFormatOf(fileName, file.At(0), file.Size());
    return DecodeFileBytes(bytes, format, alpha, picture).reason;
}

}  // namespace

std::uint32_t* LoadTexture(const std::string& fileName, int* width, int* height)
{
    Picture picture;
    const std::string reason = ReadPicture(fileName, PictureAlpha::Opaque, picture);
    if (!reason.empty()) {
        // The box names no cause; the log line tells the user why.
        std::fprintf(stderr, "orvex: cannot load %s: %s\n", fileName.c_str(), reason.c_str());
        ShowMessage("Brak pliku tekstury " + fileName);
        return nullptr;
    }
    *width = picture.width;
    *height = picture.height;
    // Gives the buffer up to the caller; without the release, picture would free it on return.
    return picture.pixels.release();
}

bool LoadPicture(const std::string& fileName, Picture& picture, std::string* reason)
{
    // Reading into a local leaves the caller's picture untouched on failure.
    Picture loaded;
    std::string why = ReadPicture(fileName, PictureAlpha::FromFile, loaded);
    if (!why.empty()) {
        if (reason)
            *reason = std::move(why);
        return false;
    }
    picture = std::move(loaded);
    return true;
}

}  // namespace orvex
