// The modifier keys of the key message being delivered.
#pragma once

#include "Form.h"

namespace orvex {

// Delivers a key-down to the form with the modifier state Windows gives
// that message (GetKeyState), for CurrentShiftState meanwhile.
void DeliverKeyDown(HWND window, std::uint16_t key, LPARAM keyData);

}  // namespace orvex
