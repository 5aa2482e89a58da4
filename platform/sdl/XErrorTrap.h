// X protocol errors caught while a step of the GL surface runs.
#pragma once

#include <SDL.h>

struct _XDisplay;

namespace orvex::sdl {

// One at a time. While it lives, an X error (an indirect GL context refused by the
// server, say) is counted instead of reaching Xlib's default handler,
// which would end the program without a word; the step then fails the way
// any failure of its kind does.
class XErrorTrap {
public:
    // Watches the connection of the window's display.
    explicit XErrorTrap(SDL_Window* window);
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits for the server's answers to every request made so far; true
    // when any of them was an error.
    bool Caught();

private:
    _XDisplay* display_ = nullptr;
};

}  // namespace orvex::sdl
