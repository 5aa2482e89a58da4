#include "PngReader.h"

#include "PictureFaults.h"
#include "PngChunks.h"
#include "PngStreamBudget.h"
#include "WicPictures.h"

namespace orvex {

namespace {

// WIC names no cause; a file cut short gets the reason the libpng reader
// gives it, any other failure the format's own.
PictureStatus RefusalOf(WicOutcome outcome, ByteView file)
{
    switch (outcome) {
    case WicOutcome::OutOfMemory: return Refused(PictureFault::OutOfMemory);
    case WicOutcome::NoCodecs:
        return Refused(PictureFault::Png, "no PNG codec on this system (Windows Imaging Component)");
    default:
        if (PngEndsEarly(file))
            return Refused(PictureFault::Png, kPngEndsEarly);
        return Refused(PictureFault::Png);
    }
}

void MakeOpaque(std::uint32_t* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] |= 0xFF000000u;
}

}  // namespace

// WIC's PNG codec makes 8-bit RGBA from every colour type and depth as
// the libpng reader does: palettes and tRNS expanded, 16-bit samples cut
// to their high byte, interlaced files read, gamma and profiles left alone.
PictureStatus DecodePng(ByteView file, PictureAlpha alpha, Picture& picture)
{
    const PictureStatus chunks = CheckPngChunks(file);
    if (!chunks.Ok())
        return chunks;
    WicPixels pixels;
    const WicOutcome outcome = DecodeWithWic(file.At(0), file.Size(), WicContainer::Png, pixels);
    if (outcome != WicOutcome::Decoded)
        return RefusalOf(outcome, file);
    if (alpha == PictureAlpha::Opaque)
        MakeOpaque(pixels.words.get(), std::size_t(pixels.width) * std::size_t(pixels.height));
    picture.pixels = std::move(pixels.words);
    picture.width = pixels.width;
    picture.height = pixels.height;
    return {};
}

}  // namespace orvex
