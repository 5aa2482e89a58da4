#include "BmpReader.h"

#include "BmpLayout.h"
#include "BmpPlainPixels.h"
#include "BmpRlePixels.h"

namespace orvex {

bool DecodeBmp(ByteView file, std::int64_t maxPixels, Picture& picture)
{
    BmpLayout layout;
    if (!ReadBmpLayout(file, layout))
        return false;
    const bool compressed =
        layout.encoding == BmpEncoding::Rle8 || layout.encoding == BmpEncoding::Rle4;
    // Checked before the presence of the pixel data, whose size in bytes
    // could overflow for unchecked dimensions.
    if (!PixelCountAllowed(layout.width * layout.height, maxPixels))
        return false;
    if (!compressed && !PlainPixelsPresent(file, layout))
        return false;
    Picture decoded;
    if (!AllocatePicture(decoded, layout.width, layout.height, maxPixels))
        return false;
    // A picture without pixels has nothing to decode; walking its rows
    // could take billions of steps.
    const bool empty = layout.width == 0 || layout.height == 0;
    const bool ok = empty || (compressed ? DecodeRlePixels(file, layout, decoded)
                                         : DecodePlainPixels(file, layout, decoded));
    if (!ok)
        return false;
    picture = std::move(decoded);
    return true;
}

}  // namespace orvex
