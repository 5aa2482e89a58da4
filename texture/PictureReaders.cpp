#include "PictureReaders.h"

#include "BmpReader.h"
#include "ByteView.h"
#include "FileExtension.h"
#include "JpegReader.h"

namespace orvex {

PictureFormat PictureFormatOfName(const std::string& fileName)
{
    return IsJpegExtension(ExtractFileExt(fileName)) ? PictureFormat::Jpeg : PictureFormat::Bmp;
}

PictureFormat PictureFormatOfBytes(const std::uint8_t* data, std::size_t size)
{
    const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
    return jpeg ? PictureFormat::Jpeg : PictureFormat::Bmp;
}

PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture)
{
    const ByteView file(data, size);
    if (format == PictureFormat::Jpeg)
        return DecodeJpeg(file, picture);
    return DecodeBmp(file, picture);
}

}  // namespace orvex
