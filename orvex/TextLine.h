// Lines of text in the built-in font, drawn as blended quads from one
// alpha texture of glyphs, with OpenGL 1.1 calls only.
#pragma once

#include "BuiltInFont.h"
#include "Color.h"

#include "OpenGl.h"

#include <string_view>

namespace orvex {

// The font's atlas as a new alpha texture of the current context, sampled
// at the nearest texel so that the glyphs stay crisp at one texel a pixel;
// 0 when GL gives no texture name. Leaves the texture bound and changes
// the pixel-store and pixel-transfer state: the caller has saved them.
GLuint MakeGlyphTexture(const FontAtlas& font);

// Draws the UTF-8 text with the line's top-left corner at (x, y) in the
// pixel set-up of SetPixelDrawing, in the colour, and returns the x where
// the line ends. Changes the texture, its environment and the colour.
int DrawGlyphs(const FontAtlas& font, GLuint texture, int x, int y, std::string_view text, const GlColor& color);

// How far the pen moves on over the text: the width of its line.
int TextAdvance(const FontAtlas& font, std::string_view text);

}  // namespace orvex
