/*
 * Draws and measures single lines in the built-in font; measuring reads only the font, so it works
 * without a context, while drawing makes its helper on first use and keeps it.
 */
#include "BuiltInFont.h"
#include "Color.h"
#include "CoreTextLine.h"
#include "GlForm.h"
#include "TextLine.h"

namespace orvex {

int TGlForm::DrawTextLine(int x, int y, const std::string& text, std::uint32_t color)
{
    if (!RenderingContext)
        return x + TextWidth(text);
    MakeOwnContextCurrent();
    if (!coreText_)
        coreText_ = std::make_unique<CoreTextLine>();
    return coreText_->Draw(BuiltInFont(), x, y, text, ToGlColor(color), ClientWidth(), ClientHeight());
}

int TGlForm::TextWidth(const std::string& text) const { return TextAdvance(BuiltInFont(), text); }

int TGlForm::TextLineHeight() const { return BuiltInFont().lineHeight; }

}  // namespace orvex
