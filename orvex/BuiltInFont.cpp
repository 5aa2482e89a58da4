/*
 * Finds a character's glyph by binary search, which relies on the glyphs being sorted by code.
 */
#include "BuiltInFont.h"

#include <algorithm>

namespace orvex {

namespace {

const FontGlyph* Lookup(const FontAtlas& font, char32_t code)
{
    const FontGlyph* end = font.glyphs + font.glyphCount;
    const FontGlyph* found =
        std::lower_bound(font.glyphs, end, code, [](const FontGlyph& glyph, char32_t c) { return glyph.code < c; });
    // The search stops at the first code not below the wanted one, possibly a later glyph or the
    // end.
    return found != end && found->code == code ? found : nullptr;
}

}  // namespace

const FontGlyph& FindGlyph(const FontAtlas& font, char32_t code)
{
    if (const FontGlyph* glyph = Lookup(font, code))
        return *glyph;
    // The generator writes the fallback's glyph into every atlas.
    return *Lookup(font, font.fallback);
}

}  // namespace orvex
