/*
 * Turns one unfiltered row into RGBA words, with one loop for each colour type. RGB rows take a
 * vector path first where the processor has it, and a plain loop finishes the row. Rows do not
 * depend on each other, but a row must not overlap its output.
 */
#include "PngRgbaRows.h"

#include "Picture.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define ORVEX_RGB_SHUFFLE 1
#endif

namespace orvex {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

void RgbaRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width, bool opaque)
{
    // The file's R, G, B, A bytes already lie as the word does in memory on a little-endian
    // machine, with alpha in the top byte.
    std::memcpy(out, row, std::size_t(width) * 4);
    if (opaque)
        for (std::uint32_t x = 0; x < width; ++x)
            out[x] |= kOpaque;
}

// Starts at pixel from, so it can do a whole row or just what the vector loop left.
void RgbPixels(const std::uint8_t* row, std::uint32_t* out, std::uint32_t from, std::uint32_t width)
{
    for (std::uint32_t x = from; x < width; ++x)
        out[x] = PackRgba(row[3 * x], row[3 * x + 1], row[3 * x + 2]);
}

#if defined(ORVEX_RGB_SHUFFLE)
// Four pixels a step, each 16-byte load reaching no further than the row.
__attribute__((target("ssse3"))) std::uint32_t RgbPixelsShuffled(const std::uint8_t* row, std::uint32_t* out,
                                                                  std::uint32_t width)
{
    // Each -1 puts a zero byte where alpha goes, and the OR below fills it with 255.
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
    std::uint32_t x = 0;
    // A step loads 16 bytes but uses 12. With 10 pixels, 30 bytes, it runs at x = 0 and 4 (4
    // reaches byte 28), stops at 8, and leaves two pixels to the plain loop.
    for (; 3 * std::size_t(x) + 16 <= 3 * std::size_t(width); x += 4) {
        const __m128i rgb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + 3 * std::size_t(x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_shuffle_epi8(rgb, spread), alpha));
    }
    return x;
}

// Must be asked before the shuffled loop is called: that function is built for SSSE3 whatever the
// rest of the build targets. The answer is kept after the first call.
bool HasShuffle()
{
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}
#endif

void RgbRow(const std::uint8_t* row, std::uint32_t* out, std::uint32_t width)
{
    std::uint32_t from = 0;
#if defined(ORVEX_RGB_SHUFFLE)
    if (HasShuffle())
        from = RgbPixelsShuffled(row, out, width);
#endif
    RgbPixels(row, out, from, width);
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
    // A zero mask keeps the palette's own alpha, and the other forces it to 255, with no branch in
    // the loop.
    const std::uint32_t mask = opaque ? kOpaque : 0;
    for (std::uint32_t x = 0; x < width; ++x)
        out[x] = palette[row[x]] | mask;
}

}  // namespace

void PngRowToRgba(const PngPlainLayout& layout, const std::uint8_t* row, std::uint32_t* out, bool opaque)
{
    // Has no default: the layout reader lets only these five colour types through.
    switch (layout.colour) {
    case PngPlainColour::Rgba: RgbaRow(row, out, layout.width, opaque); break;
    case PngPlainColour::Rgb: RgbRow(row, out, layout.width); break;
    case PngPlainColour::Grey: GreyRow(row, out, layout.width); break;
    case PngPlainColour::GreyAlpha: GreyAlphaRow(row, out, layout.width, opaque); break;
    case PngPlainColour::Palette: PaletteRow(row, out, layout.width, layout.palette, opaque); break;
    }
}

}  // namespace orvex
