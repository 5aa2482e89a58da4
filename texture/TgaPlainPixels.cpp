/*
 * Decodes uncompressed TGA rows straight into the picture: each stored row is checked against the
 * file, converted into the picture row it belongs to, and mirrored there when stored right to
 * left.
 */
#include "TgaPlainPixels.h"

#include "TgaPixels.h"

#include <algorithm>

namespace orvex {

bool TgaPlainPixelsPresent(ByteView file, const TgaLayout& layout)
{
    // The cast makes the whole product 64-bit. A 100 x 50 picture of 24 bits needs 100 * 50 * 3 =
    // 15000 bytes.
    const std::uint64_t bytes = static_cast<std::uint64_t>(layout.width) * layout.height *
                                TgaPixelBytes(layout.bitsPerPixel);
    return file.Contains(layout.pixelOffset, bytes);
}

PictureFault DecodeTgaPlainPixels(ByteView file, const TgaLayout& layout, Picture& picture)
{
    const TgaPixelConverter converter(layout);
    const int width = picture.width;
    const std::uint64_t stride = std::uint64_t(width) * TgaPixelBytes(layout.bitsPerPixel);
    for (int stored = 0; stored < picture.height; ++stored) {
        // Each row checked as it is read: the decode trusts nothing read
        // before it, nor that TgaPlainPixelsPresent was asked.
        const std::uint64_t at = layout.pixelOffset + stride * stored;
        if (!file.Contains(at, stride))
            return PictureFault::TruncatedPixels;
        // In a bottom-up picture of height 50, stored row 0 fills row 49.
        std::uint32_t* row = picture.pixels.get() + std::size_t(TgaPictureRow(layout, stored)) * width;
        if (!converter.Convert(file.At(at), width, row))
            return PictureFault::PaletteIndexOutOfRange;
        // Reversed after conversion, as whole words, so each pixel's own bytes keep their order.
        if (layout.rightToLeft)
            std::reverse(row, row + width);
    }
    return PictureFault::NoFault;
}

}  // namespace orvex
