/*
 * Runs the form's 2D overlay over a finished frame and draws text lines from a glyph texture.
 * DrawOverlayInPixels saves the GL state, points overlay_ at a local record while DrawOverlay
 * runs, restores the state and then carries out what the record collected.
 */
#include "BuiltInFont.h"
#include "FrameRecovery.h"
#include "Orvex.h"
#include "OverlayPass.h"
#include "PixelOverlay.h"
#include "ScopedValue.h"
#include "TextLine.h"

#include <chrono>
#include <exception>

namespace orvex {

void TOrvex::DrawOverlay() {}

void TOrvex::DrawOverlayInPixels()
{
    const int width = ClientWidth();
    const int height = ClientHeight();
    SavedGlState saved;
    if (width <= 0 || height <= 0 || !saved.Save())
        return;
    OverlayPass pass;
    // Read before SetPixelDrawing, which turns fog off.
    pass.fog = glIsEnabled(GL_FOG) != GL_FALSE;
    std::exception_ptr thrown;
    {
        // The inner scope puts overlay_ back before ApplyOverlayRequests; otherwise InitLighting
        // would only note the request again. The exception waits in thrown until the state is
        // restored.
        const ScopedValue<OverlayPass*> running(overlay_, &pass);
        SetPixelDrawing(width, height);
        try {
            DrawOverlay();
        } catch (...) {
            thrown = std::current_exception();
        }
    }
    if (thrown) {
        // The overlay may have left anything pushed or begun; the stacks
        // emptied take the saved attributes back with them.
        RecoverFrameState();
        saved.RestoreMatrices();
    } else {
        saved.Restore();
    }
    // The setters called from the overlay had their way all the same.
    ApplyOverlayRequests(pass);
    if (thrown)
        std::rethrow_exception(thrown);
}

void TOrvex::ApplyOverlayRequests(const OverlayPass& pass)
{
    if (pass.viewportAsked)
        SetViewport();
    else if (pass.lightingAsked)
        InitLighting();
    // Without fogSet the restored fog stays as it is. After several SetMgla calls the last value
    // counts.
    if (pass.fogSet)
        SwitchFog(pass.fog);
}

int TOrvex::DrawTextLine(int x, int y, const std::string& text, TColor color)
{
    MakeOwnContextCurrent();
    const FontAtlas& font = BuiltInFont();
    const int width = ClientWidth();
    const int height = ClientHeight();
    SavedGlState saved;
    // Even when nothing can be drawn, the caller gets the x where the text would have ended.
    if (width <= 0 || height <= 0 || !saved.Save())
        return x + TextAdvance(font, text);
    SetPixelDrawing(width, height);
    // Made on first use and kept for later calls. Zero means no texture, so a failed creation is
    // tried again at the next call.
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
    // Zero makes a second call harmless and lets DrawTextLine build the texture anew.
    glyphTexture_ = 0;
}

}  // namespace orvex
