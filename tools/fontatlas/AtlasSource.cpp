#include "AtlasSource.h"

namespace {

char32_t Fallback(const RasterisedFont& font)
{
    for (const GlyphBitmap& glyph : font.glyphs)
        if (glyph.code == 0xFFFD)
            return 0xFFFD;
    return U'?';
}

void WriteGlyphs(std::ostream& out, const RasterisedFont& font, const Atlas& atlas)
{
    out << "const FontGlyph kGlyphs[] = {\n";
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        const GlyphBitmap& glyph = font.glyphs[i];
        out << "    {0x" << std::hex << static_cast<unsigned>(glyph.code) << std::dec << ", " << atlas.places[i].x
            << ", " << atlas.places[i].y << ", " << glyph.width << ", " << glyph.height << ", " << glyph.left << ", "
            << glyph.top << ", " << glyph.advance << "},\n";
    }
    out << "};\n\n";
}

void WriteCoverage(std::ostream& out, const Atlas& atlas)
{
    out << "const std::uint8_t kCoverage[] = {";
    for (std::size_t i = 0; i < atlas.coverage.size(); ++i) {
        out << (i % 32 == 0 ? "\n    " : "") << static_cast<unsigned>(atlas.coverage[i]) << ',';
    }
    out << "\n};\n\n";
}

}  // namespace

void WriteAtlasSource(std::ostream& out, const RasterisedFont& font, const Atlas& atlas, const std::string& origin)
{
    out << "// Written by the build from " << origin << " (tools/fontatlas); do not edit.\n"
        << "#include \"BuiltInFont.h\"\n\n"
        << "namespace orvex {\n\n"
        << "namespace {\n\n";
    WriteGlyphs(out, font, atlas);
    WriteCoverage(out, atlas);
    out << "}  // namespace\n\n"
        << "const FontAtlas& BuiltInFont()\n"
        << "{\n"
        << "    static const FontAtlas font = {" << atlas.width << ", " << atlas.height << ", " << font.ascent << ", "
        << font.lineHeight << ", kGlyphs, sizeof kGlyphs / sizeof kGlyphs[0], kCoverage, 0x" << std::hex
        << static_cast<unsigned>(Fallback(font)) << std::dec << "};\n"
        << "    return font;\n"
        << "}\n\n"
        << "}  // namespace orvex\n";
}
