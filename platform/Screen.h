// The size of the screen in pixels.
#pragma once

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

class TScreen {
public:
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;

}  // namespace orvex
#pragma GCC visibility pop
