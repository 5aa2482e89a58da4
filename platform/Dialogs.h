/// @file
/// Modal message boxes. Every box goes through one replaceable sink, so
/// that tests can record boxes instead of blocking on them.
#pragma once

#include <functional>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;

/// One box as a sink receives it.
struct DialogRecord {
    /// Which of the functions below asked for the box.
    enum class Kind { Message, Information, Error };
    Kind kind = Kind::Message;  ///< Which function asked for the box.
    std::string title;          ///< The box's title.
    std::string text;           ///< The box's text, UTF-8.
    HWND owner = nullptr;       ///< The window that owns the box, if any.
};

/// Receives every box in place of showing it.
using DialogSink = std::function<void(const DialogRecord&)>;

/// Replaces the sink (an empty one restores the real boxes) and returns the
/// previous one.
DialogSink SetDialogSink(DialogSink sink);

/// A modal box with the text and an OK button, titled with the
/// application's title. Returns when the user has answered it.
void ShowMessage(const std::string& text);

/// A modal box with an information icon, the title and an OK button, owned
/// by the window.
void ShowInformationBox(HWND owner, const std::string& text, const std::string& title);

/// A modal error box, used for exceptions that reach the application.
void ShowErrorBox(const std::string& text, const std::string& title);

}  // namespace orvex
#pragma GCC visibility pop
