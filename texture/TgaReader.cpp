/*
 * Runs a TGA decode from header to finished picture. The layout is parsed, the size and the extent
 * of the pixel data are checked, and only then are the pixels decoded into a new picture. That
 * order matters, because the plain and run-length decoders rely on the checks and do not repeat
 * them.
 */
#include "TgaReader.h"

#include "PictureFaults.h"
#include "TgaLayout.h"
#include "TgaPlainPixels.h"
#include "TgaRlePixels.h"

namespace orvex {

namespace {

bool IsEmpty(const TgaLayout& layout)
{
    return layout.width == 0 || layout.height == 0;
}

// The size first; then the data, or the whole walk of the packets.
PictureStatus CheckBeforeDecoding(ByteView file, const TgaLayout& layout)
{
    PictureStatus status = CheckPictureSize(layout.width, layout.height);
    // An empty picture has no pixel data to look for, so a file that stops after its header or
    // colour map is not called truncated.
    if (!status.Ok() || IsEmpty(layout))
        return status;
    if (!layout.rle)
        return TgaPlainPixelsPresent(file, layout) ? PictureStatus{}
                                                   : Refused(PictureFault::TruncatedPixels);
    const PictureFault fault = WalkTgaRlePixels(file, layout);
    return fault == PictureFault::NoFault ? PictureStatus{} : Refused(fault);
}

PictureFault DecodePixels(ByteView file, const TgaLayout& layout, Picture& picture)
{
    if (IsEmpty(layout))
        return PictureFault::NoFault;
    return layout.rle ? DecodeTgaRlePixels(file, layout, picture)
                      : DecodeTgaPlainPixels(file, layout, picture);
}

}  // namespace

PictureStatus DecodeTga(ByteView file, PictureAlpha alpha, Picture& picture)
{
    TgaLayout layout;
    const PictureFault layoutFault = ReadTgaLayout(file, alpha, layout);
    if (layoutFault != PictureFault::NoFault)
        return Refused(layoutFault);
    PictureStatus status = CheckBeforeDecoding(file, layout);
    if (!status.Ok())
        return status;
    // A colour map index outside the map is the one fault in the pixel data that shows up only
    // here.
    return DecodeIntoNewPicture(layout.width, layout.height, picture,
                                [&](Picture& decoded) { return DecodePixels(file, layout, decoded); });
}

}  // namespace orvex
