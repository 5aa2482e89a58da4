/*
 * Converts stored TGA pixels to RGBA words, for whole rows, single run pixels and colour map
 * entries alike. The converter picks a path by the layout's kind: indices are looked up in the
 * palette built earlier, greys are spread over three channels, and direct colours share the
 * routine that made the palette. Only the index path can fail. Sources are read without bounds
 * checks, so callers must know that count pixels are there.
 */
#include "TgaPixels.h"

#include "BmpRowConversion.h"
#include "Picture.h"

namespace orvex {

namespace {

// Five bits widened to eight, rounded: 31 becomes 255.
constexpr std::uint32_t Widen5(std::uint32_t bits)
{
    // Adding 15, half of 31 rounded down, before dividing gives the nearest value: 16 becomes 4095
    // / 31 = 132, and 1 becomes 8.
    return (bits * 255 + 15) / 31;
}

void ConvertFiveBitColours(const std::uint8_t* src, bool alphaBit, int count, std::uint32_t* out)
{
    for (int i = 0; i < count; ++i, src += 2) {
        const std::uint32_t word = ReadLe16(src);
        // The top bit counts only when alpha is kept: then 0x7C00 is transparent red and 0xFC00
        // opaque red.
        const std::uint32_t alpha = !alphaBit || (word & 0x8000) ? 0xFF : 0;
        out[i] = PackRgba(Widen5(word >> 10 & 31), Widen5(word >> 5 & 31), Widen5(word & 31), alpha);
    }
}

}  // namespace

void ConvertTgaColours(const std::uint8_t* src, int bits, bool keepAlpha, int count,
                       std::uint32_t* out)
{
    const DirectRowConversions direct = FastestRowConversions();
    switch (bits) {
    case 15: ConvertFiveBitColours(src, false, count, out); break;
    case 16: ConvertFiveBitColours(src, keepAlpha, count, out); break;
    case 24: direct.bgr(src, count, out); break;
    default: (keepAlpha ? direct.bgra : direct.bgrx)(src, count, out); break;
    }
}

// Only a reference is kept, so the layout must outlive the converter.
TgaPixelConverter::TgaPixelConverter(const TgaLayout& layout) : layout_(layout) {}

bool TgaPixelConverter::Convert(const std::uint8_t* src, int count, std::uint32_t* out) const
{
    switch (layout_.kind) {
    case TgaKind::Mapped:
        return ConvertIndices(src, count, out);
    case TgaKind::Grey:
        ConvertGreys(src, count, out);
        return true;
    case TgaKind::Direct:
        break;
    }
    ConvertTgaColours(src, layout_.bitsPerPixel, layout_.keepAlpha, count, out);
    return true;
}

// An index below the first entry wraps to a large one and is refused too.
bool TgaPixelConverter::ConvertIndices(const std::uint8_t* src, int count, std::uint32_t* out) const
{
    const std::uint32_t* palette = layout_.palette.data();
    const std::uint32_t entries = static_cast<std::uint32_t>(layout_.palette.size());
    const std::uint32_t first = layout_.firstIndex;
    const bool wide = layout_.bitsPerPixel == 16;
    for (int i = 0; i < count; ++i) {
        // With first 16 and 240 entries, a stored 20 picks entry 4, while a stored 15 wraps to
        // 0xFFFFFFFF and fails the test below.
        const std::uint32_t index = (wide ? ReadLe16(src + 2 * i) : src[i]) - first;
        if (index >= entries)
            return false;
        out[i] = palette[index];
    }
    return true;
}

void TgaPixelConverter::ConvertGreys(const std::uint8_t* src, int count, std::uint32_t* out) const
{
    const bool withAlpha = layout_.bitsPerPixel == 16;
    const int step = withAlpha ? 2 : 1;
    for (int i = 0; i < count; ++i, src += step) {
        // The second byte is stepped over even when its alpha is not wanted.
        const std::uint32_t alpha = withAlpha && layout_.keepAlpha ? src[1] : 0xFF;
        out[i] = PackRgba(src[0], src[0], src[0], alpha);
    }
}

}  // namespace orvex
