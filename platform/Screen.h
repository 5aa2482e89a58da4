// The size of the screen in pixels.
#pragma once

namespace orvex {

class TScreen {
public:
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;

}  // namespace orvex
