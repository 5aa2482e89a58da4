/// @file
/// Modal message boxes, and the handler that may take their place.
///
/// Threads: the GUI thread, the one that called Application.Initialize,
/// shows every box and calls the handler; install it there too.
///
/// Every box of the framework, the texture loader's and your own goes
/// through one place. A program that wants no boxes (a kiosk, a batch
/// renderer) or boxes of its own (a toolkit's, a log line) installs a
/// handler with SetDialogSink, as one installs an error callback in GLFW:
///
/// @code
/// orvex::SetDialogSink([](const orvex::DialogRecord& box) {
///     std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
/// });
/// @endcode
#pragma once

#include <functional>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;

/// One box as a sink receives it.
/// @since 1.0
struct DialogRecord {
    /// Which of the functions below asked for the box.
    /// @since 1.0
    enum class Kind { Message, Information, Error };
    Kind kind = Kind::Message;  ///< Which function asked for the box.
    std::string title;          ///< The box's title.
    std::string text;           ///< The box's text, UTF-8.
    HWND owner = nullptr;       ///< The window that owns the box, if any.
};

/// A handler that receives every box in place of showing it. It runs on the
/// GUI thread, at the moment the box would have opened; the function that
/// asked for the box returns when the handler returns.
using DialogSink = std::function<void(const DialogRecord&)>;

/// Installs a handler in place of the real boxes.
/// @param sink The new handler; an empty one restores the real boxes.
/// @return The handler it replaces (empty when the real boxes were shown),
///         so that a caller can put it back.
/// @since 1.0
DialogSink SetDialogSink(DialogSink sink);

/// A modal box with the text and an OK button, titled with
/// TApplication::Title.
/// @param text The text, UTF-8; line feeds break it into lines.
/// Returns when the user has answered the box (or the handler returned).
/// @since 1.0
void ShowMessage(const std::string& text);

/// A modal box with an information icon and an OK button, as the F1 boxes use.
/// @param owner The window the box belongs to and stays above; null for none.
/// @param text The text, UTF-8; line feeds break it into lines.
/// @param title The box's title.
/// @since 1.0
void ShowInformationBox(HWND owner, const std::string& text, const std::string& title);

/// A modal box with an error icon, as TApplication::ShowException uses for
/// an exception that reaches the application.
/// @param text The text, UTF-8.
/// @param title The box's title.
/// @since 1.0
void ShowErrorBox(const std::string& text, const std::string& title);

}  // namespace orvex
#pragma GCC visibility pop
