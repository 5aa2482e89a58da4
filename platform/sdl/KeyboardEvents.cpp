#include "KeyboardEvents.h"

#include "EventTranslation.h"
#include "Utf8.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace orvex::sdl {

namespace {


TShiftState ShiftStateOf(Uint16 mod)
{
    unsigned keys = 0;
    if (mod & KMOD_SHIFT)
        keys |= TShiftState::Shift;
    if (mod & KMOD_CTRL)
        keys |= TShiftState::Ctrl;
    if (mod & KMOD_ALT)
        keys |= TShiftState::Alt;
    return TShiftState(keys);
}

// The keyboard as the delivered key messages tell it, as Win32's
// GetKeyState keeps it: the physical keys held (two of them may be one
// virtual key: both Shift keys), and a virtual key's toggle, which each
// press flips.
struct Keyboard {
    std::unordered_map<SDL_Scancode, std::uint16_t> held;
    std::unordered_map<std::uint16_t, bool> toggled;
};

Keyboard& TheKeyboard()
{
    static Keyboard keyboard;
    return keyboard;
}

void NotePress(SDL_Scancode scancode, std::uint16_t key, bool repeat)
{
    Keyboard& keyboard = TheKeyboard();
    keyboard.held[scancode] = key;
    if (!repeat)
        keyboard.toggled[key] = !keyboard.toggled[key];
}

void NoteRelease(SDL_Scancode scancode) { TheKeyboard().held.erase(scancode); }

bool Held(std::uint16_t key)
{
    for (const auto& entry : TheKeyboard().held)
        if (entry.second == key)
            return true;
    return false;
}

// The lock keys' toggles are the keyboard's own lights, which SDL knows
// from before the program started.
bool Toggled(std::uint16_t key)
{
    const SDL_Keymod mod = SDL_GetModState();
    switch (key) {
    case VK_CAPITAL:
        return (mod & KMOD_CAPS) != 0;
    case VK_NUMLOCK:
        return (mod & KMOD_NUM) != 0;
    case VK_SCROLL:
        return (mod & KMOD_SCROLL) != 0;
    default: {
        const auto found = TheKeyboard().toggled.find(key);
        return found != TheKeyboard().toggled.end() && found->second;
    }
    }
}

constexpr std::uint32_t kAltHeld = 1u << 29;
constexpr std::uint32_t kPreviousState = 1u << 30;
constexpr std::uint32_t kTransition = 1u << 31;

// Win32 key data: repeat count 1, the scan code, Alt (the context code of
// Win32's system keys) and the given state bits.
LPARAM KeyData(const SDL_KeyboardEvent& event, std::uint32_t bits)
{
    if (event.keysym.mod & KMOD_ALT)
        bits |= kAltHeld;
    return static_cast<LPARAM>(1u | ((event.keysym.scancode & 0xFFu) << 16) | bits);
}

// The control characters Win32 types for keys that SDL types nothing for.
char16_t TypedControl(std::uint16_t key, Uint16 mod)
{
    if (mod & (KMOD_CTRL | KMOD_ALT))
        return 0;
    switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
        return static_cast<char16_t>(key);
    default:
        return 0;
    }
}

}  // namespace

void DispatchKeyDown(HWND window, const SDL_KeyboardEvent& event)
{
    const std::uint16_t key = VirtualKeyOf(event.keysym.sym);
    if (key == 0)
        return;
    NotePress(event.keysym.scancode, key, event.repeat != 0);
    const TShiftState modifiers = ShiftStateOf(event.keysym.mod);
    const LPARAM keyData = KeyData(event, event.repeat ? kPreviousState : 0u);
    DeliverKeyMessage(window, WM_KEYDOWN, key, keyData, modifiers);
    if (const char16_t typed = TypedControl(key, event.keysym.mod))
        DeliverKeyMessage(window, WM_CHAR, typed, keyData, modifiers);
}

void DispatchKeyUp(HWND window, const SDL_KeyboardEvent& event)
{
    const std::uint16_t key = VirtualKeyOf(event.keysym.sym);
    if (key == 0)
        return;
    NoteRelease(event.keysym.scancode);
    DeliverKeyMessage(window, WM_KEYUP, key, KeyData(event, kPreviousState | kTransition),
                      ShiftStateOf(event.keysym.mod));
}

void DispatchTextInput(HWND window, const SDL_TextInputEvent& event)
{
    // The text is at most SDL's buffer, terminated within it.
    const std::string_view text(event.text, strnlen(event.text, sizeof event.text));
    for (const char16_t unit : Utf16FromUtf8(text))
        DeliverMessage(window, WM_CHAR, unit, 1);
}

void DispatchFocus(HWND window, bool gained)
{
    if (!gained)
        TheKeyboard().held.clear();
    DeliverMessage(window, gained ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
}

TShiftState HeldShiftState() { return ShiftStateOf(static_cast<Uint16>(SDL_GetModState())); }

std::int16_t NativeKeyState(std::uint16_t virtualKey)
{
    std::uint16_t state = 0;
    if (Held(virtualKey))
        state |= 0x8000u;
    if (Toggled(virtualKey))
        state |= 0x0001u;
    return static_cast<std::int16_t>(state);
}

}  // namespace orvex::sdl
