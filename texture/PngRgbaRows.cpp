#include "PngRgbaRows.h"

#include "Picture.h"

#include <cstring>

namespace orvex {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

void RgbaRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width, bool opaque)
{
    std::memcpy(out, row, std::size_t(width) * 4);
    if (opaque)
        for (std::uint32_t x = 0; x < width; ++x)
            out[x] |= kOpaque;
}

void RgbRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::uint32_t x = 0; x < width; ++x, row += 3)
        out[x] = PackRgba(row[0], row[1], row[2]);
}

void GreyRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    for (std::uint32_t x = 0; x < width; ++x)
        out[x] = PackRgba(row[x], row[x], row[x]);
}

void GreyAlphaRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width, bool opaque)
{
    for (std::uint32_t x = 0; x < width; ++x, row += 2)
        out[x] = PackRgba(row[0], row[0], row[0], opaque ? 0xFF : row[1]);
}

void PaletteRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width, const std::uint32_t* palette,
                bool opaque)
{
    const std::uint32_t mask = opaque ? kOpaque : 0;
    for (std::uint32_t x = 0; x < width; ++x)
        out[x] = palette[row[x]] | mask;
}

}  // namespace

void PngRowToRgba(const PngPlainLayout& layout, const std::uint8_t* row, std::uint32_t* out, bool opaque)
{
    switch (layout.colour) {
    case PngPlainColour::Rgba: RgbaRow(row, out, layout.width, opaque); break;
    case PngPlainColour::Rgb: RgbRow(row, out, layout.width); break;
    case PngPlainColour::Grey: GreyRow(row, out, layout.width); break;
    case PngPlainColour::GreyAlpha: GreyAlphaRow(row, out, layout.width, opaque); break;
    case PngPlainColour::Palette: PaletteRow(row, out, layout.width, layout.palette, opaque); break;
    }
}

}  // namespace orvex
