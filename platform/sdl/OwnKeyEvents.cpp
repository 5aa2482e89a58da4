#include "OwnKeyEvents.h"

#include "NativeWindow.h"
#include "Utf8.h"

#include <SDL.h>

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstring>

namespace orvex::sdl {

namespace {

struct KeyPair {
    KeySym x11;
    SDL_Keycode sdl;
};

// The keys made here that are not a letter, digit or function key.
constexpr KeyPair kKeys[] = {
    {XK_space, SDLK_SPACE},         {XK_Return, SDLK_RETURN},   {XK_Escape, SDLK_ESCAPE},
    {XK_BackSpace, SDLK_BACKSPACE}, {XK_Tab, SDLK_TAB},         {XK_Pause, SDLK_PAUSE},
    {XK_Prior, SDLK_PAGEUP},        {XK_Next, SDLK_PAGEDOWN},   {XK_End, SDLK_END},
    {XK_Home, SDLK_HOME},           {XK_Left, SDLK_LEFT},       {XK_Up, SDLK_UP},
    {XK_Right, SDLK_RIGHT},         {XK_Down, SDLK_DOWN},       {XK_Insert, SDLK_INSERT},
    {XK_Delete, SDLK_DELETE},       {XK_minus, SDLK_MINUS},     {XK_equal, SDLK_EQUALS},
    {XK_bracketleft, SDLK_LEFTBRACKET}, {XK_bracketright, SDLK_RIGHTBRACKET},
    {XK_backslash, SDLK_BACKSLASH}, {XK_semicolon, SDLK_SEMICOLON}, {XK_apostrophe, SDLK_QUOTE},
    {XK_grave, SDLK_BACKQUOTE},     {XK_comma, SDLK_COMMA},     {XK_period, SDLK_PERIOD},
    {XK_slash, SDLK_SLASH},
};

// SDL's key code for the key's first symbol, as SDL's key map has it.
SDL_Keycode KeyCodeOf(KeySym unshifted)
{
    if ((unshifted >= XK_a && unshifted <= XK_z) || (unshifted >= XK_0 && unshifted <= XK_9))
        return static_cast<SDL_Keycode>(unshifted);
    if (unshifted >= XK_F1 && unshifted <= XK_F12)
        return static_cast<SDL_Keycode>(SDLK_F1 + (unshifted - XK_F1));
    for (const KeyPair& pair : kKeys)
        if (pair.x11 == unshifted)
            return pair.sdl;
    return SDLK_UNKNOWN;
}

// The character of a symbol: Latin-1's are their own code, Unicode's carry
// theirs; 0 for any other.
char32_t CharacterOf(KeySym symbol)
{
    if ((symbol >= 0x20 && symbol <= 0x7e) || (symbol >= 0xa0 && symbol <= 0xff))
        return static_cast<char32_t>(symbol);
    if (symbol >= 0x1000100 && symbol <= 0x110ffff)
        return static_cast<char32_t>(symbol - 0x1000000);
    return 0;
}

struct Translation {
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
    SDL_Keycode key = SDLK_UNKNOWN;
    // What the press types; empty for none.
    char text[8] = {};
    bool own = false;
};

// X's own lookup, with the event's modifiers: the symbol typed, and
// whether X makes it a control character (Ctrl with a letter, Return),
// which SDL types no text for.
KeySym LookUp(XKeyEvent& event, bool& control)
{
    char typed[8];
    KeySym symbol = NoSymbol;
    const int length = XLookupString(&event, typed, sizeof typed, &symbol, nullptr);
    const auto first = static_cast<unsigned char>(typed[0]);
    control = length > 0 && (first < 0x20 || first == 0x7f);
    return symbol;
}

// Keyboard functions, cursor and function keys, modifiers: no character.
bool IsFunctionSymbol(KeySym symbol) { return (symbol & ~KeySym{0xff}) == 0xff00; }

Translation Translate(XKeyEvent& event)
{
    Translation translation;
    const KeySym unshifted = XkbKeycodeToKeysym(event.display, static_cast<KeyCode>(event.keycode), 0, 0);
    const SDL_Keycode key = KeyCodeOf(unshifted);
    if (key == SDLK_UNKNOWN)
        return translation;
    // The key map is SDL's: a key it knows otherwise stays its own.
    translation.scancode = SDL_GetScancodeFromKey(key);
    translation.key = SDL_GetKeyFromScancode(translation.scancode);
    if (translation.scancode == SDL_SCANCODE_UNKNOWN || translation.key != key)
        return translation;
    bool control = false;
    const KeySym symbol = LookUp(event, control);
    if (!control && symbol != NoSymbol && !IsFunctionSymbol(symbol)) {
        const char32_t character = CharacterOf(symbol);
        // Other symbols are typed through SDL's input method.
        if (character == 0)
            return translation;
        const std::string typed = Utf8FromCodePoint(character);
        typed.copy(translation.text, sizeof translation.text - 1);
    }
    translation.own = true;
    return translation;
}

void PushKey(Uint32 type, const XKeyEvent& event, const Translation& translation, bool repeat)
{
    SDL_Event key{};
    key.key.type = type;
    key.key.windowID = WindowIdOfX11(event.window);
    key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    key.key.repeat = repeat ? 1 : 0;
    key.key.keysym.scancode = translation.scancode;
    key.key.keysym.sym = translation.key;
    key.key.keysym.mod = static_cast<Uint16>(SDL_GetModState());
    SDL_PushEvent(&key);
}

}  // namespace

bool IsOwnKeyPress(XKeyEvent& press) { return Translate(press).own; }

bool PushOwnKeyPress(XKeyEvent& press, bool repeat)
{
    const Translation translation = Translate(press);
    if (!translation.own && !repeat)
        return false;
    PushKey(SDL_KEYDOWN, press, translation, repeat);
    if (translation.text[0] == '\0' || SDL_EventState(SDL_TEXTINPUT, SDL_QUERY) != SDL_ENABLE)
        return true;
    SDL_Event text{};
    text.text.type = SDL_TEXTINPUT;
    text.text.windowID = WindowIdOfX11(press.window);
    std::memcpy(text.text.text, translation.text, sizeof translation.text);
    SDL_PushEvent(&text);
    return true;
}

void PushOwnKeyRelease(XKeyEvent& release) { PushKey(SDL_KEYUP, release, Translate(release), false); }

}  // namespace orvex::sdl
