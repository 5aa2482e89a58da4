// The CLIPBOARD selection through SDL, UTF8_STRING both ways: SDL asks the
// owner and waits for its answer, and serves the program's own text to
// other clients from its event pump, so from the message loop.
#include "WindowSystemTable.h"

#include <SDL.h>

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

bool SetNativeClipboardText(const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace orvex::sdl
