#include "JpegReader.h"

#include "JpegLayout.h"
#include "PictureFaults.h"
#include "WicPictures.h"

namespace orvex {

namespace {

PictureStatus RefusalOf(WicOutcome outcome)
{
    switch (outcome) {
    case WicOutcome::OutOfMemory: return Refused(PictureFault::OutOfMemory);
    case WicOutcome::NoCodecs:
        return Refused(PictureFault::Jpeg, "no JPEG codec on this system (Windows Imaging Component)");
    default: return Refused(PictureFault::Jpeg);
    }
}

// The refusals libjpeg makes before it decodes, from the header alone.
PictureStatus CheckLayout(const JpegLayout& layout)
{
    const PictureStatus size = CheckPictureSize(layout.width, layout.height);
    if (!size.Ok())
        return size;
    if (JpegCoefficientBytes(layout) > std::uint64_t(kMaxJpegWorkingMemory))
        return Refused(PictureFault::TooLarge, TooLargeText(layout.width, layout.height) +
                                                   " for the decoder's working memory");
    // libjpeg warns of a missing end and is refused for it; a system codec
    // might hand back the part it read.
    if (!layout.complete)
        return Refused(PictureFault::Jpeg, "Premature end of JPEG file");
    return {};
}

}  // namespace

PictureStatus DecodeJpeg(ByteView file, Picture& picture)
{
    JpegLayout layout;
    PictureStatus status = ReadJpegLayout(file, layout);
    if (status.Ok())
        status = CheckLayout(layout);
    if (!status.Ok())
        return status;
    WicPixels pixels;
    const WicOutcome outcome = DecodeWithWic(file.At(0), file.Size(), WicContainer::Jpeg, pixels);
    if (outcome != WicOutcome::Decoded)
        return RefusalOf(outcome);
    if (std::uint32_t(pixels.width) != layout.width || std::uint32_t(pixels.height) != layout.height)
        return Refused(PictureFault::Jpeg);
    picture.pixels = std::move(pixels.words);
    picture.width = pixels.width;
    picture.height = pixels.height;
    return {};
}

}  // namespace orvex
