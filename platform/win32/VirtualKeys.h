// The keys the forms receive.
#pragma once

#include <cstdint>

namespace orvex {

// True for the keys the forms are sent on every window system: letters,
// digits, F1 to F12, the keypad, arrows and editing keys, modifiers and
// the usual punctuation (the set of sdl/KeyMap.cpp). Windows' own codes
// are already the forms' numbering.
bool FormKey(std::uint16_t virtualKey);

}  // namespace orvex
