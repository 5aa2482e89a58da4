#include "BuiltInFont.h"
#include "FrameRecovery.h"
#include "Orvex.h"
#include "PixelOverlay.h"
#include "TextLine.h"


namespace orvex {

void TOrvex::DrawOverlay() {}

void TOrvex::DrawOverlayInPixels()
{
    const int width = ClientWidth();
    const int height = ClientHeight();
    SavedGlState saved;
    if (width <= 0 || height <= 0 || !saved.Save())
        return;
    SetPixelDrawing(width, height);
    try {
        DrawOverlay();
    } catch (...) {
        // The overlay may have left anything pushed or begun; the stacks
        // emptied take the saved attributes back with them.
        RecoverFrameState();
        saved.RestoreMatrices();
        throw;
    }
    saved.Restore();
}

int TOrvex::DrawTextLine(int x, int y, const std::string& text, TColor color)
{
    MakeOwnContextCurrent();
    const FontAtlas& font = BuiltInFont();
    const int width = ClientWidth();
    const int height = ClientHeight();
    SavedGlState saved;
    if (width <= 0 || height <= 0 || !saved.Save())
        return x + TextAdvance(font, text);
    SetPixelDrawing(width, height);
    if (glyphTexture_ == 0)
        glyphTexture_ = MakeGlyphTexture(font);
    const int end = glyphTexture_ != 0 ? DrawGlyphs(font, glyphTexture_, x, y, text, ToGlColor(color))
                                       : x + TextAdvance(font, text);
    saved.Restore();
    return end;
}

int TOrvex::TextWidth(const std::string& text) const { return TextAdvance(BuiltInFont(), text); }

int TOrvex::TextLineHeight() const { return BuiltInFont().lineHeight; }

void TOrvex::DeleteGlyphTexture()
{
    if (glyphTexture_ == 0)
        return;
    MakeOwnContextCurrent();
    glDeleteTextures(1, &glyphTexture_);
    glyphTexture_ = 0;
}

}  // namespace orvex
