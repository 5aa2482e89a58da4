// The CLIPBOARD selection through SDL, UTF8_STRING both ways: SDL asks the
// owner and waits for its answer, and serves the program's own text to
// other clients from its event pump, so from the message loop.
#include "EndDeadline.h"
#include "NativeWindow.h"
#include "X11Window.h"

namespace orvex::sdl {

bool NativeClipboardText(std::string& text)
{
    char* held = SDL_GetClipboardText();
    if (!held)
        return false;
    text = held;
    SDL_free(held);
    return !text.empty();
}

// SDL leaves the claim on the clipboard in Xlib's buffer until its next
// pump: sent at once, another client asking now finds the program owning
// it.
bool SetNativeClipboardText(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        return false;
    const HWND window = AnyWindow();
    const X11Window x11 = window ? X11Of(SdlWindowOf(window)) : X11Window{};
    if (x11.display) {
        DisplayRead sending("XFlush");
        XFlush(x11.display);
    }
    return true;
}

}  // namespace orvex::sdl
