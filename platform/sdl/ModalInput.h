// Input behind a modal message box. The box belongs to a helper process,
// so the window system goes on sending the program's windows their input
// while it is open; the program reads it only once the box has closed.
#pragma once

#include <cstddef>

namespace orvex::sdl {

// While it lives a box is open: the keys, mouse buttons, moves and wheel
// steps that reach the program's windows meanwhile are dropped when it
// ends, as a disabled owner window drops them. Paints, size changes and
// everything else stay, in their order, and so does whatever came before.
class ModalInput {
public:
    ModalInput();
    ~ModalInput();
    ModalInput(const ModalInput&) = delete;
    ModalInput& operator=(const ModalInput&) = delete;

private:
    bool marked_ = false;
    // Input set aside before the box (InputIntake.h) came before it too.
    std::size_t deferredBefore_ = 0;
};

}  // namespace orvex::sdl
