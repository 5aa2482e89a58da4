#include "BmpReader.h"

#include "BmpLayout.h"
#include "BmpPlainPixels.h"
#include "BmpRlePixels.h"
#include "PictureFaults.h"

namespace orvex {

namespace {

bool IsCompressed(const BmpLayout& layout)
{
    return layout.encoding == BmpEncoding::Rle8 || layout.encoding == BmpEncoding::Rle4;
}

// A picture without pixels has nothing to decode, so its data is never
// looked at.
bool IsEmpty(const BmpLayout& layout)
{
    return layout.width == 0 || layout.height == 0;
}

// Everything that can be refused without the picture's buffer: the size
// first, as the presence of the pixel data in bytes could overflow for
// unchecked dimensions; then the data, or the whole walk of an RLE stream.
PictureStatus CheckBeforeDecoding(ByteView file, const BmpLayout& layout)
{
    PictureStatus status = CheckPictureSize(layout.width, layout.height);
    if (!status.Ok() || IsEmpty(layout))
        return status;
    if (!IsCompressed(layout))
        return PlainPixelsPresent(file, layout) ? PictureStatus{}
                                                : Refused(PictureFault::TruncatedPixels);
    const PictureFault fault = WalkRlePixels(file, layout);
    return fault == PictureFault::NoFault ? PictureStatus{} : Refused(fault);
}

PictureFault DecodePixels(ByteView file, const BmpLayout& layout, Picture& picture)
{
    if (IsEmpty(layout))
        return PictureFault::NoFault;
    return IsCompressed(layout) ? DecodeRlePixels(file, layout, picture)
                                : DecodePlainPixels(file, layout, picture);
}

}  // namespace

PictureStatus DecodeBmp(ByteView file, Picture& picture)
{
    BmpLayout layout;
    const PictureFault layoutFault = ReadBmpLayout(file, layout);
    if (layoutFault != PictureFault::NoFault)
        return Refused(layoutFault);
    PictureStatus status = CheckBeforeDecoding(file, layout);
    if (!status.Ok())
        return status;
    return DecodeIntoNewPicture(layout.width, layout.height, picture,
                                [&](Picture& decoded) { return DecodePixels(file, layout, decoded); });
}

}  // namespace orvex
