/*
 * Settles the place of every glyph first, filling shelves left to right, and only then allocates
 * the coverage and copies the bitmaps, because the height is known once the last shelf is. Sorting
 * reorders indices, not glyphs, so the places keep the font's order.
 */
#include "Packing.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kGap = 1;

// An empty font, with value 0, gives 1; 130 gives 256.
int PowerOfTwoAtLeast(int value)
{
    int power = 1;
    while (power < value)
        power *= 2;
    return power;
}

// Tallest first, so that each shelf wastes little height.
std::vector<std::size_t> TallestFirst(const std::vector<GlyphBitmap>& glyphs)
{
    std::vector<std::size_t> order(glyphs.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so glyphs of equal height stay in the font's order.
    std::stable_sort(order.begin(), order.end(),
                     [&glyphs](std::size_t a, std::size_t b) { return glyphs[a].height > glyphs[b].height; });
    return order;
}

void CopyInto(const GlyphBitmap& glyph, const PlacedGlyph& place, Atlas& atlas)
{
    for (int row = 0; row < glyph.height; ++row)
        std::copy_n(glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width, glyph.width,
                    atlas.coverage.begin() + static_cast<std::ptrdiff_t>(place.y + row) * atlas.width + place.x);
}

}  // namespace

bool PackGlyphs(const RasterisedFont& font, int width, Atlas& atlas)
{
    atlas.width = width;
    atlas.places.assign(font.glyphs.size(), PlacedGlyph{});
    int x = 0;
    int shelfTop = 0;
    int shelfHeight = 0;
    for (std::size_t i : TallestFirst(font.glyphs)) {
        const GlyphBitmap& glyph = font.glyphs[i];
        // On this return the atlas is left with its new width and places but without matching
        // coverage.
        if (glyph.width > width)
            return false;
        if (x + glyph.width > width) {
            // After a first shelf 14 high the next starts at row 15, which leaves row 14 blank.
            shelfTop += shelfHeight + kGap;
            x = 0;
            shelfHeight = 0;
        }
        atlas.places[i] = PlacedGlyph{x, shelfTop};
        x += glyph.width + kGap;
        shelfHeight = std::max(shelfHeight, glyph.height);
    }
    atlas.height = PowerOfTwoAtLeast(shelfTop + shelfHeight);
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width) * atlas.height, 0);
    for (std::size_t i = 0; i < font.glyphs.size(); ++i)
        CopyInto(font.glyphs[i], atlas.places[i], atlas);
    return true;
}
