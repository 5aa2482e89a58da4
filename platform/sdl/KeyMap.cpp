/*
 * Turns an SDL key code into the Windows virtual key code that the key messages carry. Keys that
 * lie in a row in both numberings are worked out by their distance from the first of the row; the
 * rest are looked up in a table.
 */
#include "EventTranslation.h"

namespace orvex::sdl {

namespace {

// Several SDL keys may share one vk, as both Shift keys do, so the table reads only from SDL to
// Windows.
struct KeyPair {
    SDL_Keycode sdl;
    std::uint16_t vk;
};

// Keys whose Windows code is not their character.
constexpr KeyPair kKeys[] = {
    {SDLK_RETURN, VK_RETURN},       {SDLK_RETURN2, VK_RETURN},     {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},       {SDLK_BACKSPACE, VK_BACK},     {SDLK_TAB, VK_TAB},
    {SDLK_SPACE, VK_SPACE},         {SDLK_PAUSE, VK_PAUSE},        {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_PAGEUP, VK_PRIOR},        {SDLK_PAGEDOWN, VK_NEXT},      {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},           {SDLK_LEFT, VK_LEFT},          {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},         {SDLK_DOWN, VK_DOWN},          {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},       {SDLK_LSHIFT, VK_SHIFT},       {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},       {SDLK_RCTRL, VK_CONTROL},      {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},           {SDLK_LGUI, VK_LWIN},          {SDLK_RGUI, VK_RWIN},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL}, {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},         {SDLK_KP_MINUS, VK_SUBTRACT},  {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},    {SDLK_EQUALS, VK_OEM_PLUS},    {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_MINUS, VK_OEM_MINUS},     {SDLK_COMMA, VK_OEM_COMMA},    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SEMICOLON, VK_OEM_1},     {SDLK_SLASH, VK_OEM_2},        {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},   {SDLK_BACKSLASH, VK_OEM_5},    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

}  // namespace

std::uint16_t VirtualKeyOf(SDL_Keycode key)
{
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<std::uint16_t>('0' + (key - SDLK_0));
    // SDL codes letters by their lower case, Windows by their capital: SDLK_c is 2 past SDLK_a and
    // gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<std::uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<std::uint16_t>(VK_F1 + (key - SDLK_F1));
    // SDL's keypad row starts at 1 and puts 0 after 9, so 0 has its own test below. SDLK_KP_3
    // gives VK_NUMPAD0 + 1 + 2, which is VK_NUMPAD3.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<std::uint16_t>(VK_NUMPAD0 + 1 + (key - SDLK_KP_1));
    if (key == SDLK_KP_0)
        return VK_NUMPAD0;
    for (const KeyPair& pair : kKeys)
        if (pair.sdl == key)
            return pair.vk;
    // 0 stands for no Windows key: DispatchKeyDown and DispatchKeyUp then send nothing.
    return 0;
}

}  // namespace orvex::sdl
