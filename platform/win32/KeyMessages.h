// The key messages, with the modifier keys of the one being delivered.
#pragma once

#include "Form.h"

namespace orvex {

// Delivers a key-down or key-up (WM_KEYDOWN, WM_KEYUP) to the form with the
// modifier state Windows gives that message (GetKeyState), through
// DeliverKeyMessage.
void DeliverKey(HWND window, unsigned msg, std::uint16_t key, LPARAM keyData);

}  // namespace orvex
