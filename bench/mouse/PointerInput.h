// The pointer driven from outside the program, as a device drives it: its
// moves and the left button go through the window system's own input path
// (XTEST on X11, SendInput on Windows), not to the window procedure.
#pragma once

#include "BenchForm.h"

class PointerInput {
public:
    PointerInput();
    ~PointerInput();
    PointerInput(const PointerInput&) = delete;
    PointerInput& operator=(const PointerInput&) = delete;

    // The window system takes input from us.
    bool Open() const;
    // Moves the pointer to screen pixels; sent at once, as a device's
    // report is. Safe on a thread of its own while nothing else sends.
    void MoveTo(int x, int y);
    void Left(bool down);
    // Waits until everything sent has been taken in.
    void Sync();

private:
    struct System;
    System* system_;
};

// Where the form's client area begins on the screen.
void ClientOrigin(BenchForm& form, int& x, int& y);
