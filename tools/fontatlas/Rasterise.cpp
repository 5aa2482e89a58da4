/*
 * Opens a font file with FreeType, sets its size and walks the ranges of GlyphSet(), rendering one
 * character at a time into the font's list. Each step that fails writes its reason and ends the
 * run, leaving the font partly filled. FreeType renders into one slot per face, so each bitmap is
 * copied out before the next is loaded.
 */
#include "Rasterise.h"

#include "GlyphSet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

struct LibraryCloser {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceCloser {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryCloser>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceCloser>;

std::string CodeName(char32_t code)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

// 26.6 fixed point to whole pixels, rounded.
int Pixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

GlyphBitmap Copy(char32_t code, const FT_GlyphSlot slot)
{
    GlyphBitmap glyph;
    glyph.code = code;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // An advance of 608 is 9.5 pixels in 26.6 and becomes (608 + 32) >> 6 = 10.
    glyph.advance = Pixels(slot->advance.x);
    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
    for (int row = 0; row < glyph.height; ++row) {
        // The pitch is the byte distance between rows and may exceed the width; copying row by row
        // drops that padding.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.width, glyph.coverage.begin() + static_cast<std::ptrdiff_t>(row) * glyph.width);
    }
    return glyph;
}

bool Render(FT_Face face, char32_t code, const CodeRange& range, RasterisedFont& font, std::string& reason)
{
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is FreeType's answer for a character the font does not map. An optional one is
    // skipped and still counts as success.
    if (index == 0) {
        if (!range.required)
            return true;
        reason = "the font has no glyph for " + CodeName(code);
        return false;
    }
    // Copy() reads one byte per pixel, so a bitmap in another pixel mode must not reach it.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0 || face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        reason = "cannot render " + CodeName(code);
        return false;
    }
    font.glyphs.push_back(Copy(code, face->glyph));
    return true;
}

}  // namespace

bool RasteriseFont(const std::string& path, int pixelSize, RasterisedFont& font, std::string& reason)
{
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        reason = "cannot start FreeType";
        return false;
    }
    // Declared before the face, so it is destroyed after it: FT_Done_FreeType also frees the
    // library's faces, and closing one later would touch freed memory.
    const Library library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace) != 0) {
        reason = "cannot read the font " + path;
        return false;
    }
    const Face face(rawFace);
    // A width of 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        reason = "the font has no size of " + std::to_string(pixelSize) + " pixels";
        return false;
    }
    const FT_Size_Metrics& metrics = face->size->metrics;
    font.ascent = Pixels(metrics.ascender);
    font.lineHeight = Pixels(metrics.height);
    // The ranges ascend without overlap, which is what keeps the glyphs ascending by code. Glyphs
    // are appended, so the caller passes an empty font.
    for (const CodeRange& range : GlyphSet())
        for (char32_t code = range.first; code <= range.last; ++code)
            if (!Render(face.get(), code, range, font, reason))
                return false;
    return true;
}
