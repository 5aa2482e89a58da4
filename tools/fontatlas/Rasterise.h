// Renders the glyphs of a font file at one pixel size with FreeType:
// hinted, 8-bit coverage, whole-pixel advances.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GlyphBitmap {
    char32_t code = 0;
    int width = 0;
    int height = 0;
    int left = 0;     // from the pen to the bitmap's left edge
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // whole pixels
    std::vector<std::uint8_t> coverage;  // width x height, top row first
};

struct RasterisedFont {
    int ascent = 0;
    int lineHeight = 0;
    std::vector<GlyphBitmap> glyphs;  // ascending by code
};

// The glyphs of GlyphSet() that the font has. False, with the reason, when
// the file cannot be read or lacks a required character.
bool RasteriseFont(const std::string& path, int pixelSize, RasterisedFont& font, std::string& reason);
