/*
 * Routes bytes in memory to the reader of the format the caller names, without checking that the
 * bytes suit it. The overload without an alpha argument forwards to the full one, which makes the
 * choice, and PNG data passes a header check on the way.
 */
#include "PictureReaders.h"

#include "BmpReader.h"
#include "ByteView.h"
#include "JpegReader.h"
#include "PictureFaults.h"
#include "PngHeader.h"
#include "PngReader.h"
#include "TgaReader.h"

namespace orvex {

namespace {

// The size a PNG claims is checked here, before the decoder, whichever
// decoder the platform builds in.
PictureStatus DecodeCheckedPng(ByteView file, PictureAlpha alpha, Picture& picture)
{
    const PictureStatus header = CheckPngHeader(file);
    // Returning here keeps the decoder from allocating for a size the policy refuses.
    if (!header.Ok())
        return header;
    return DecodePng(file, alpha, picture);
}

}  // namespace

PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture)
{
    return DecodePicture(data, size, format, picture, PictureAlpha::Opaque);
}

PictureStatus DecodePicture(const std::uint8_t* data, std::size_t size, PictureFormat format,
                            Picture& picture, PictureAlpha alpha)
{
    const ByteView file(data, size);
    switch (format) {
    // BMP and JPEG readers are not given alpha, so FromFile changes nothing for them.
    case PictureFormat::Bmp: return DecodeBmp(file, picture);
    case PictureFormat::Jpeg: return DecodeJpeg(file, picture);
    case PictureFormat::Png: return DecodeCheckedPng(file, alpha, picture);
    case PictureFormat::Tga: return DecodeTga(file, alpha, picture);
    case PictureFormat::Unknown: break;
    }
    return Refused(PictureFault::UnknownFormat);
}

}  // namespace orvex
