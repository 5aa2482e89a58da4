/*
 * Passes key codes 1 to 255 to the window system; others read as 0.
 */
#include "Keyboard.h"

#include "WindowSystem.h"

namespace orvex {

std::int16_t GetKeyState(int virtualKey)
{
    if (virtualKey <= 0 || virtualKey > 0xFF)
        return 0;
    return NativeKeyState(static_cast<std::uint16_t>(virtualKey));
}

}  // namespace orvex
