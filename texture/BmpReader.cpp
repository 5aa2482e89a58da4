#include "BmpReader.h"

#include "BmpLayout.h"
#include "BmpPlainPixels.h"
#include "BmpRlePixels.h"

bool DecodeBmp(ByteView file, std::int64_t maxPixels, Picture& picture)
{
    BmpLayout layout;
    if (!ReadBmpLayout(file, layout))
        return false;
    const bool compressed =
        layout.encoding == BmpEncoding::Rle8 || layout.encoding == BmpEncoding::Rle4;
    if (layout.width * layout.height > maxPixels)
        return false;
    if (!compressed && !PlainPixelsPresent(file, layout))
        return false;
    Picture decoded;
    if (!AllocatePicture(decoded, layout.width, layout.height, maxPixels))
        return false;
    const bool ok = compressed ? DecodeRlePixels(file, layout, decoded)
                               : DecodePlainPixels(file, layout, decoded);
    if (!ok)
        return false;
    picture = std::move(decoded);
    return true;
}
