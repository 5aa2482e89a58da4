// Key events that SDL does not see (InputIntake.h), made into SDL's own
// key and text events, as SDL would make them from the same X event: the
// same scan code, key code, modifiers and typed text. Only the keys whose
// translation needs no input method and no state of SDL's own are made
// here: letters, digits, F1 to F12, space, Return, Escape, Backspace, Tab,
// Pause, the editing and arrow keys and the punctuation keys, typing a
// Latin-1 or Unicode character or nothing. Modifiers, lock keys, the
// keypad and anything else stay SDL's.
#pragma once

#include <X11/Xlib.h>

namespace orvex::sdl {

// The press is one made here (its release then is too).
bool IsOwnKeyPress(XKeyEvent& press);

// Queue SDL's events for the key, behind what SDL's queue holds now. A
// press is queued when it is one made here, or a repeat of a key held
// here; false when nothing was queued.
bool PushOwnKeyPress(XKeyEvent& press, bool repeat);
void PushOwnKeyRelease(XKeyEvent& release);

}  // namespace orvex::sdl
