/*
 * Decides by value alone whether a virtual key code is one the forms receive: four continuous
 * ranges are tested first, then a table of single codes.
 */
#include "VirtualKeys.h"

#include "Messages.h"

#include <algorithm>
#include <iterator>

namespace orvex {

namespace {

// Keys outside the ranges below.
constexpr std::uint16_t kKeys[] = {
    VK_BACK,      VK_TAB,       VK_RETURN,    VK_SHIFT,      VK_CONTROL,  VK_MENU,      VK_PAUSE,
    VK_CAPITAL,   VK_ESCAPE,    VK_SPACE,     VK_PRIOR,      VK_NEXT,     VK_END,       VK_HOME,
    VK_LEFT,      VK_UP,        VK_RIGHT,     VK_DOWN,       VK_INSERT,   VK_DELETE,    VK_LWIN,
    VK_RWIN,      VK_MULTIPLY,  VK_ADD,       VK_SUBTRACT,   VK_DECIMAL,  VK_DIVIDE,    VK_NUMLOCK,
    VK_SCROLL,    VK_OEM_1,     VK_OEM_PLUS,  VK_OEM_COMMA,  VK_OEM_MINUS, VK_OEM_PERIOD, VK_OEM_2,
    VK_OEM_3,     VK_OEM_4,     VK_OEM_5,     VK_OEM_6,      VK_OEM_7,
};

bool Within(std::uint16_t key, std::uint16_t first, std::uint16_t last) { return key >= first && key <= last; }

}  // namespace

bool FormKey(std::uint16_t key)
{
    // Letters and digits have their upper-case ASCII codes as key codes. A lower-case 'a' (0x61)
    // must not be passed for the letter: it is the code of VK_NUMPAD1 and would match the keypad
    // range.
    return Within(key, '0', '9') || Within(key, 'A', 'Z') || Within(key, VK_F1, VK_F1 + 11) ||
           Within(key, VK_NUMPAD0, VK_NUMPAD0 + 9) || std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

}  // namespace orvex
