// The size of the screen in pixels.
#pragma once

class TScreen {
public:
    int Width() const;
    int Height() const;
};

extern TScreen* Screen;
