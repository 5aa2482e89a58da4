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

// The refusals libjpeg makes once it has the header, before it decodes.
PictureStatus CheckSize(const JpegLayout& layout)
{
    const PictureStatus size = CheckPictureSize(layout.width, layout.height);
    if (!size.Ok())
        return size;
    if (JpegCoefficientBytes(layout) > std::uint64_t(kMaxJpegWorkingMemory))
        return Refused(PictureFault::TooLarge, TooLargeText(layout.width, layout.height) +
                                                   " for the decoder's working memory");
    return {};
}

// Our own reading of the file, in libjpeg's order: the headers, the size,
// then the scans, so that the codec sees only files libjpeg would decode
// without a warning, and a refusal has libjpeg's reason.
PictureStatus CheckFile(ByteView file, JpegLayout& layout)
{
    JpegMarkerWalk walk(file);
    PictureStatus status = walk.ReadHeader();
    if (status.Ok())
        status = CheckSize(walk.Layout());
    if (status.Ok())
        status = walk.ReadScans();
    layout = walk.Layout();
    return status;
}

}  // namespace

PictureStatus DecodeJpeg(ByteView file, Picture& picture)
{
    JpegLayout layout;
    const PictureStatus status = CheckFile(file, layout);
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
