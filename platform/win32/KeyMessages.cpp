#include "KeyMessages.h"

#include "WindowSystem.h"

#include <windows.h>

namespace orvex {

namespace {

// The high bit: the key is down.
bool Down(SHORT state) { return (state & 0x8000) != 0; }

template <class KeyState>
TShiftState ShiftStateFrom(KeyState state)
{
    unsigned keys = 0;
    if (Down(state(VK_SHIFT)))
        keys |= TShiftState::Shift;
    if (Down(state(VK_CONTROL)))
        keys |= TShiftState::Ctrl;
    if (Down(state(VK_MENU)))
        keys |= TShiftState::Alt;
    return TShiftState(keys);
}

}  // namespace

void DeliverKey(HWND window, unsigned msg, std::uint16_t key, LPARAM keyData)
{
    // The state of the keyboard as of this message, not of now.
    DeliverKeyMessage(window, msg, key, keyData, ShiftStateFrom(GetKeyState));
}

// Windows keeps the state as of the messages taken from the queue, as the
// interface asks.
std::int16_t NativeKeyState(std::uint16_t virtualKey) { return ::GetKeyState(virtualKey); }

TShiftState HeldShiftState() { return ShiftStateFrom(GetAsyncKeyState); }

}  // namespace orvex
