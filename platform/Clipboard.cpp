/*
 * Passes text between the program and the native clipboard; HasText does a full read through
 * AsText, so empty text counts as none.
 */
#include "Clipboard.h"

#include "WindowSystem.h"

namespace orvex {

std::string TClipboard::AsText() const
{
    std::string text;
    if (!NativeClipboardText(text))
        text.clear();
    return text;
}

bool TClipboard::SetAsText(const std::string& text) { return SetNativeClipboardText(text); }

bool TClipboard::HasText() const { return !AsText().empty(); }

TClipboard* Clipboard()
{
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace orvex
