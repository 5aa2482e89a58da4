/// @file
/// The system clipboard's text, as VCL's Clipboard() gives it.
#pragma once

#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The clipboard the user copies and pastes through, shared with every
/// other program of the desktop (X11's CLIPBOARD selection, the Windows
/// clipboard; on the headless window system, one of the program's own).
/// Text only, UTF-8 both ways. Use it on the GUI thread once
/// Application.Initialize has run.
/// @since 1.3
class TClipboard {
public:
    /// @return The clipboard's text, UTF-8; empty when it holds no text or
    ///         cannot be read.
    /// @since 1.3
    std::string AsText() const;
    /// Puts text on the clipboard, for any program to paste. On X11 the
    /// program serves it from its message loop while it runs.
    /// @param text UTF-8 text.
    /// @return False when the window system refused it.
    /// @since 1.3
    bool SetAsText(const std::string& text);
    /// @return True when the clipboard holds text.
    /// @since 1.3
    bool HasText() const;
};

/// @return The program's one clipboard object.
/// @since 1.3
TClipboard* Clipboard();

}  // namespace orvex
#pragma GCC visibility pop
