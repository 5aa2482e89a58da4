/*
 * Turns UTF-8 text into textured quads, one for each glyph that has an area. MakeGlyphTexture
 * uploads the font's coverage as alpha, and DrawGlyphs walks the text with a pen, taking each quad
 * from that texture. TextAdvance makes the same walk without GL, so text can be measured with no
 * context current.
 */
#include "TextLine.h"

#include "Utf8.h"

namespace orvex {

namespace {

// Coverage goes in unchanged, whatever a form left in the unpack and
// transfer state.
void PlainUnpacking()
{
    // Coverage is one byte a texel with no padding; at an alignment of 4, a row of 30 texels would
    // be read as 32 bytes and the rows would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glPixelTransferi(GL_MAP_COLOR, GL_FALSE);
    glPixelTransferf(GL_ALPHA_SCALE, 1.0f);
    glPixelTransferf(GL_ALPHA_BIAS, 0.0f);
}

// The glyph's top counts upwards from the baseline while y runs down, so it is subtracted:
// baseline 20 and top 9 start the quad at y = 11.
void DrawGlyph(const FontAtlas& font, const FontGlyph& glyph, int penX, int baseline)
{
    const auto s = [&font](int texel) { return static_cast<GLfloat>(texel) / static_cast<GLfloat>(font.width); };
    const auto t = [&font](int texel) { return static_cast<GLfloat>(texel) / static_cast<GLfloat>(font.height); };
    const int left = penX + glyph.left;
    const int top = baseline - glyph.top;
    const int right = left + glyph.width;
    const int bottom = top + glyph.height;
    glTexCoord2f(s(glyph.x), t(glyph.y));
    glVertex2i(left, top);
    glTexCoord2f(s(glyph.x), t(glyph.y + glyph.height));
    glVertex2i(left, bottom);
    glTexCoord2f(s(glyph.x + glyph.width), t(glyph.y + glyph.height));
    glVertex2i(right, bottom);
    glTexCoord2f(s(glyph.x + glyph.width), t(glyph.y));
    glVertex2i(right, top);
}

}  // namespace

GLuint MakeGlyphTexture(const FontAtlas& font)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0)
        return 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    PlainUnpacking();
    // GL's default minifying filter wants mipmaps, and only level 0 is uploaded; without this line
    // the texture would be incomplete and not applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, font.width, font.height, 0, GL_ALPHA, GL_UNSIGNED_BYTE, font.coverage);
    return texture;
}

int DrawGlyphs(const FontAtlas& font, GLuint texture, int x, int y, std::string_view text, const GlColor& color)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The texel's coverage scales the colour's alpha; the colour is the colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4f(color.red, color.green, color.blue, 1.0f);
    const int baseline = y + font.ascent;
    int pen = x;
    glBegin(GL_QUADS);
    // The header has no step because NextCodePoint moves at past the bytes it reads.
    for (std::size_t at = 0; at < text.size();) {
        const FontGlyph& glyph = FindGlyph(font, NextCodePoint(text, at));
        // A glyph without area gives no quad, yet its advance below still moves the pen.
        if (glyph.width > 0 && glyph.height > 0)
            DrawGlyph(font, glyph, pen, baseline);
        pen += glyph.advance;
    }
    glEnd();
    return pen;
}

// Sums the same advances as DrawGlyphs, so the result equals its returned x minus its starting x;
// empty text gives 0.
int TextAdvance(const FontAtlas& font, std::string_view text)
{
    int width = 0;
    for (std::size_t at = 0; at < text.size();)
        width += FindGlyph(font, NextCodePoint(text, at)).advance;
    return width;
}

}  // namespace orvex
