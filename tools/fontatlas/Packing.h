// Places the glyph bitmaps side by side on shelves in one atlas.
#pragma once

#include "Rasterise.h"

#include <cstdint>
#include <vector>

struct PlacedGlyph {
    int x = 0;  // the bitmap's top-left corner in the atlas
    int y = 0;
};

struct Atlas {
    int width = 0;   // powers of two, as OpenGL 1.1 textures must be
    int height = 0;
    std::vector<PlacedGlyph> places;     // one per glyph, in the font's order
    std::vector<std::uint8_t> coverage;  // width x height, top row first
};

// Packs the glyphs into an atlas of the given width, one blank texel
// between neighbours; false when a glyph is wider than the atlas.
bool PackGlyphs(const RasterisedFont& font, int width, Atlas& atlas);
