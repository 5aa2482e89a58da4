// Whether a message box is open, for the window procedure, which drops
// the input that reaches the program's windows meanwhile.
#pragma once

namespace orvex {

bool ModalBoxOpen();

}  // namespace orvex
