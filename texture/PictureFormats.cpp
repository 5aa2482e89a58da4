#include "PictureReaders.h"

#include "FileExtension.h"
#include "PngHeader.h"

#include <cstring>

namespace orvex {

namespace {

// The last 18 of the 26 bytes of a TGA 2.0 footer; the 8 before them are
// the offsets of the extension area and the developer directory.
constexpr char kTgaFooterSignature[] = "TRUEVISION-XFILE.";
constexpr std::size_t kTgaFooterSignatureSize = sizeof kTgaFooterSignature;
constexpr std::size_t kTgaHeaderSize = 18;
constexpr std::size_t kTgaFooterSize = 26;

bool StartsWith(const std::uint8_t* data, std::size_t size, const std::uint8_t* start,
                std::size_t count)
{
    return size >= count && std::memcmp(data, start, count) == 0;
}

bool HasTgaFooter(const std::uint8_t* data, std::size_t size)
{
    if (size < kTgaHeaderSize + kTgaFooterSize)
        return false;
    return std::memcmp(data + size - kTgaFooterSignatureSize, kTgaFooterSignature,
                       kTgaFooterSignatureSize) == 0;
}

}  // namespace

PictureFormat PictureFormatOfName(const std::string& fileName)
{
    const std::string extension = ExtractFileExt(fileName);
    if (IsExtension(extension, ".jpg") || IsExtension(extension, ".jpe") ||
        IsExtension(extension, ".jpeg"))
        return PictureFormat::Jpeg;
    if (IsExtension(extension, ".png"))
        return PictureFormat::Png;
    if (IsExtension(extension, ".tga"))
        return PictureFormat::Tga;
    return PictureFormat::Bmp;
}

PictureFormat PictureFormatOfBytes(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::uint8_t kBmp[] = {'B', 'M'};
    static constexpr std::uint8_t kJpeg[] = {0xFF, 0xD8};
    if (StartsWith(data, size, kBmp, sizeof kBmp))
        return PictureFormat::Bmp;
    if (StartsWith(data, size, kJpeg, sizeof kJpeg))
        return PictureFormat::Jpeg;
    if (StartsWith(data, size, kPngSignature, sizeof kPngSignature))
        return PictureFormat::Png;
    if (HasTgaFooter(data, size))
        return PictureFormat::Tga;
    return PictureFormat::Unknown;
}

// None of the signatures can begin a TGA file: their second bytes, 'M',
// 0xD8 and 'P', would be its colour map type, which is 0 or 1.
PictureFormat PictureFormatOf(const std::string& fileName, const std::uint8_t* data,
                              std::size_t size)
{
    const PictureFormat shown = PictureFormatOfBytes(data, size);
    return shown == PictureFormat::Unknown ? PictureFormatOfName(fileName) : shown;
}

}  // namespace orvex
