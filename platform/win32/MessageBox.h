// What the message boxes (MessageBox.cpp) tell the rest of the back-end:
// whether one is open, for the window procedure, which drops the input that
// reaches the program's windows meanwhile.
#pragma once

namespace orvex {

bool ModalBoxOpen();

}  // namespace orvex
