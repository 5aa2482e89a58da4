/// @file
/// The keyboard's state, for what a key held down does ("hold W to move").
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

/// The state of a key as of the key messages the program has been sent so
/// far, as Win32's GetKeyState tells it: inside a WM_KEYDOWN the key is
/// already down, inside its WM_KEYUP already up. A window that loses the
/// keyboard (WM_KILLFOCUS) stops counting the keys held then as held.
/// @param virtualKey A VK_ code of Messages.h, or a letter or digit as its
///        upper-case character ('W').
/// @return Bit 15 (the value is negative) while the key is held; bit 0
///         when it is toggled: Caps Lock, Num Lock and Scroll Lock while
///         their light is on, any other key after an odd number of presses.
/// Beside windows.h, whose ::GetKeyState has the same name, call it
/// orvex::GetKeyState.
/// @par Threads
/// The GUI thread, where the key messages are delivered.
/// @since 1.2
std::int16_t GetKeyState(int virtualKey);

/// The key is held now, as GetKeyState tells it.
/// @param virtualKey A VK_ code, or a letter or digit as its upper-case
///        character.
/// @return True while the key is held.
/// @since 1.2
inline bool KeyHeld(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace orvex
#pragma GCC visibility pop
