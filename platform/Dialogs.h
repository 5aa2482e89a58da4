// Modal message boxes. Every box goes through one replaceable sink, so
// that tests can record boxes instead of blocking on them.
#pragma once

#include <functional>
#include <string>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

struct HWND__;
using HWND = HWND__*;

struct DialogRecord {
    enum class Kind { Message, Information, Error };
    Kind kind = Kind::Message;
    std::string title;
    std::string text;
    HWND owner = nullptr;
};

using DialogSink = std::function<void(const DialogRecord&)>;

// Replaces the sink (an empty one restores the real boxes) and returns the
// previous one.
DialogSink SetDialogSink(DialogSink sink);

// A modal box with the text and an OK button, titled with the application's title.
void ShowMessage(const std::string& text);

// A modal box with an information icon, the title and an OK button, owned
// by the window.
void ShowInformationBox(HWND owner, const std::string& text, const std::string& title);

// A modal error box, used for exceptions that reach the application.
void ShowErrorBox(const std::string& text, const std::string& title);

}  // namespace orvex
#pragma GCC visibility pop
