#include "Teksturowanie.h"

#include "BmpReader.h"
#include "Dialogs.h"
#include "FileBytes.h"
#include "FileExtension.h"
#include "JpegReader.h"
#include "Picture.h"

namespace orvex {

namespace {

bool ReadPicture(const std::string& fileName, Picture& picture)
{
    FileBytes bytes;
    if (!ReadRegularFile(fileName, bytes))
        return false;
    const ByteView file(bytes.data.get(), bytes.size);
    if (IsJpegExtension(ExtractFileExt(fileName)))
        return DecodeJpeg(file, kMaxTexturePixels, picture);
    return DecodeBmp(file, kMaxTexturePixels, picture);
}

}  // namespace

std::uint32_t* LoadTexture(const std::string& fileName, int* width, int* height)
{
    Picture picture;
    if (!ReadPicture(fileName, picture)) {
        ShowMessage("Brak pliku tekstury " + fileName);
        return nullptr;
    }
    *width = picture.width;
    *height = picture.height;
    return picture.pixels.release();
}

}  // namespace orvex
