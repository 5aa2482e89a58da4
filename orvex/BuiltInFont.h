// The framework's own font: one size of one face, its glyphs rasterised
// into a single coverage atlas at build time (tools/fontatlas writes the
// data), so that a frame can show text with nothing but a texture.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvex {

// One character's picture in the atlas and how it sits on the line.
struct FontGlyph {
    char32_t code;        // the Unicode code point
    std::int16_t x;       // the bitmap's top-left corner in the atlas
    std::int16_t y;
    std::int16_t width;   // the bitmap's size; 0 for a blank glyph
    std::int16_t height;
    std::int16_t left;    // from the pen to the bitmap's left edge
    std::int16_t top;     // from the baseline up to the bitmap's top row
    std::int16_t advance; // how far the pen moves on
};

struct FontAtlas {
    int width;   // the atlas in texels, powers of two as GL 1.1 wants
    int height;
    int ascent;      // the baseline's distance below the line's top
    int lineHeight;  // from one line's top to the next one's
    const FontGlyph* glyphs;  // ascending by code
    std::size_t glyphCount;
    const std::uint8_t* coverage;  // width x height bytes, top row first
    char32_t fallback;  // drawn for a character the font lacks
};

// The atlas that the build generated.
const FontAtlas& BuiltInFont();

// The glyph of the code point, or the fallback glyph when there is none.
const FontGlyph& FindGlyph(const FontAtlas& font, char32_t code);

}  // namespace orvex
