/// @file
/// Window messages as the framework sees them: Win32's numbers and packing,
/// Windows' own messages on Windows, translated from SDL's events on Linux.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// windows.h makes these names macros of the same values. Included before,
// its macros are set aside while the constants are declared and come back
// after; either way, where windows.h is included the names are written
// unqualified (WM_SIZE, not orvex::WM_SIZE).
#ifdef _WIN32
#pragma push_macro("WM_SIZE")
#undef WM_SIZE
#pragma push_macro("WM_PAINT")
#undef WM_PAINT
#pragma push_macro("WM_CLOSE")
#undef WM_CLOSE
#pragma push_macro("WM_KEYDOWN")
#undef WM_KEYDOWN
#pragma push_macro("WM_KEYUP")
#undef WM_KEYUP
#pragma push_macro("WM_CHAR")
#undef WM_CHAR
#pragma push_macro("WM_SETFOCUS")
#undef WM_SETFOCUS
#pragma push_macro("WM_KILLFOCUS")
#undef WM_KILLFOCUS
#pragma push_macro("WM_SYSCOMMAND")
#undef WM_SYSCOMMAND
#pragma push_macro("WM_MOUSEMOVE")
#undef WM_MOUSEMOVE
#pragma push_macro("WM_LBUTTONDOWN")
#undef WM_LBUTTONDOWN
#pragma push_macro("WM_LBUTTONUP")
#undef WM_LBUTTONUP
#pragma push_macro("WM_RBUTTONDOWN")
#undef WM_RBUTTONDOWN
#pragma push_macro("WM_RBUTTONUP")
#undef WM_RBUTTONUP
#pragma push_macro("WM_MBUTTONDOWN")
#undef WM_MBUTTONDOWN
#pragma push_macro("WM_MBUTTONUP")
#undef WM_MBUTTONUP
#pragma push_macro("WM_MOUSEWHEEL")
#undef WM_MOUSEWHEEL
// The rest of the mouse, dropped files.
#pragma push_macro("WM_XBUTTONDOWN")
#undef WM_XBUTTONDOWN
#pragma push_macro("WM_XBUTTONUP")
#undef WM_XBUTTONUP
#pragma push_macro("WM_MOUSEHWHEEL")
#undef WM_MOUSEHWHEEL
#pragma push_macro("WM_DROPFILES")
#undef WM_DROPFILES
#pragma push_macro("XBUTTON1")
#undef XBUTTON1
#pragma push_macro("XBUTTON2")
#undef XBUTTON2
#pragma push_macro("WM_SIZING")
#undef WM_SIZING
#pragma push_macro("WM_DPICHANGED")
#undef WM_DPICHANGED
#pragma push_macro("SIZE_RESTORED")
#undef SIZE_RESTORED
#pragma push_macro("SIZE_MAXIMIZED")
#undef SIZE_MAXIMIZED
#pragma push_macro("SC_MINIMIZE")
#undef SC_MINIMIZE
#pragma push_macro("SC_MAXIMIZE")
#undef SC_MAXIMIZE
#pragma push_macro("SC_RESTORE")
#undef SC_RESTORE
#pragma push_macro("MK_LBUTTON")
#undef MK_LBUTTON
#pragma push_macro("MK_RBUTTON")
#undef MK_RBUTTON
#pragma push_macro("MK_SHIFT")
#undef MK_SHIFT
#pragma push_macro("MK_CONTROL")
#undef MK_CONTROL
#pragma push_macro("MK_MBUTTON")
#undef MK_MBUTTON
#pragma push_macro("MK_XBUTTON1")
#undef MK_XBUTTON1
#pragma push_macro("MK_XBUTTON2")
#undef MK_XBUTTON2
#pragma push_macro("WHEEL_DELTA")
#undef WHEEL_DELTA
#pragma push_macro("VK_BACK")
#undef VK_BACK
#pragma push_macro("VK_TAB")
#undef VK_TAB
#pragma push_macro("VK_RETURN")
#undef VK_RETURN
#pragma push_macro("VK_SHIFT")
#undef VK_SHIFT
#pragma push_macro("VK_CONTROL")
#undef VK_CONTROL
#pragma push_macro("VK_MENU")
#undef VK_MENU
#pragma push_macro("VK_PAUSE")
#undef VK_PAUSE
#pragma push_macro("VK_CAPITAL")
#undef VK_CAPITAL
#pragma push_macro("VK_ESCAPE")
#undef VK_ESCAPE
#pragma push_macro("VK_SPACE")
#undef VK_SPACE
#pragma push_macro("VK_PRIOR")
#undef VK_PRIOR
#pragma push_macro("VK_NEXT")
#undef VK_NEXT
#pragma push_macro("VK_END")
#undef VK_END
#pragma push_macro("VK_HOME")
#undef VK_HOME
#pragma push_macro("VK_LEFT")
#undef VK_LEFT
#pragma push_macro("VK_UP")
#undef VK_UP
#pragma push_macro("VK_RIGHT")
#undef VK_RIGHT
#pragma push_macro("VK_DOWN")
#undef VK_DOWN
#pragma push_macro("VK_INSERT")
#undef VK_INSERT
#pragma push_macro("VK_DELETE")
#undef VK_DELETE
#pragma push_macro("VK_LWIN")
#undef VK_LWIN
#pragma push_macro("VK_RWIN")
#undef VK_RWIN
#pragma push_macro("VK_NUMPAD0")
#undef VK_NUMPAD0
#pragma push_macro("VK_MULTIPLY")
#undef VK_MULTIPLY
#pragma push_macro("VK_ADD")
#undef VK_ADD
#pragma push_macro("VK_SUBTRACT")
#undef VK_SUBTRACT
#pragma push_macro("VK_DECIMAL")
#undef VK_DECIMAL
#pragma push_macro("VK_DIVIDE")
#undef VK_DIVIDE
#pragma push_macro("VK_F1")
#undef VK_F1
#pragma push_macro("VK_NUMPAD1")
#undef VK_NUMPAD1
#pragma push_macro("VK_NUMPAD2")
#undef VK_NUMPAD2
#pragma push_macro("VK_NUMPAD3")
#undef VK_NUMPAD3
#pragma push_macro("VK_NUMPAD4")
#undef VK_NUMPAD4
#pragma push_macro("VK_NUMPAD5")
#undef VK_NUMPAD5
#pragma push_macro("VK_NUMPAD6")
#undef VK_NUMPAD6
#pragma push_macro("VK_NUMPAD7")
#undef VK_NUMPAD7
#pragma push_macro("VK_NUMPAD8")
#undef VK_NUMPAD8
#pragma push_macro("VK_NUMPAD9")
#undef VK_NUMPAD9
#pragma push_macro("VK_F2")
#undef VK_F2
#pragma push_macro("VK_F3")
#undef VK_F3
#pragma push_macro("VK_F4")
#undef VK_F4
#pragma push_macro("VK_F5")
#undef VK_F5
#pragma push_macro("VK_F6")
#undef VK_F6
#pragma push_macro("VK_F7")
#undef VK_F7
#pragma push_macro("VK_F8")
#undef VK_F8
#pragma push_macro("VK_F9")
#undef VK_F9
#pragma push_macro("VK_F10")
#undef VK_F10
#pragma push_macro("VK_F11")
#undef VK_F11
#pragma push_macro("VK_F12")
#undef VK_F12
#pragma push_macro("VK_NUMLOCK")
#undef VK_NUMLOCK
#pragma push_macro("VK_SCROLL")
#undef VK_SCROLL
#pragma push_macro("VK_OEM_1")
#undef VK_OEM_1
#pragma push_macro("VK_OEM_PLUS")
#undef VK_OEM_PLUS
#pragma push_macro("VK_OEM_COMMA")
#undef VK_OEM_COMMA
#pragma push_macro("VK_OEM_MINUS")
#undef VK_OEM_MINUS
#pragma push_macro("VK_OEM_PERIOD")
#undef VK_OEM_PERIOD
#pragma push_macro("VK_OEM_2")
#undef VK_OEM_2
#pragma push_macro("VK_OEM_3")
#undef VK_OEM_3
#pragma push_macro("VK_OEM_4")
#undef VK_OEM_4
#pragma push_macro("VK_OEM_5")
#undef VK_OEM_5
#pragma push_macro("VK_OEM_6")
#undef VK_OEM_6
#pragma push_macro("VK_OEM_7")
#undef VK_OEM_7
#endif

#pragma GCC visibility push(default)  // the interface of a shared liborvex
namespace orvex {

using WPARAM = std::uintptr_t;   ///< A message's first parameter.
using LPARAM = std::intptr_t;    ///< A message's second parameter.
using LRESULT = std::intptr_t;   ///< A message's result.

/// One window message, as TForm::WndProc receives it.
/// @since 1.0
struct TMessage {
    unsigned Msg = 0;    ///< The message number, one of the WM_ constants.
    WPARAM WParam = 0;   ///< Key code, size kind, system command or mouse key flags.
    LPARAM LParam = 0;   ///< Client size or pointer position: x in the low word, y in the high word.
    LRESULT Result = 0;  ///< What the processing answers.
};

/// @name Window messages
//@{
/// A window message number (TMessage::Msg), as Win32 numbers it. Mouse
/// messages carry the pointer's client position in LParam and the MK_
/// flags in WParam's low word; the wheel's delta (in WHEEL_DELTA steps)
/// is WParam's high word. WM_KEYDOWN and WM_KEYUP carry a VK_ code in
/// WParam and the key data in LParam, as Win32 packs it: the repeat count
/// (1) in bits 0 to 15, the scan code in bits 16 to 23 (the window
/// system's own: SDL's on Linux, the keyboard's on Windows), Alt held in
/// bit 29, the previous state in bit 30 (1: the key was down already, an
/// auto-repeat; always 1 for WM_KEYUP) and the transition in bit 31 (0
/// going down, 1 coming up).
/// WM_CHAR carries one UTF-16 code unit of typed text in WParam: a
/// character outside the Basic Multilingual Plane comes as two WM_CHAR,
/// the high surrogate first; Backspace, Tab, Enter and Esc type 0x08,
/// 0x09, 0x0D and 0x1B. WM_SETFOCUS and WM_KILLFOCUS tell that the window
/// got or lost the keyboard (WParam 0).
constexpr unsigned WM_SIZE = 0x0005;
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
constexpr unsigned WM_SIZING = 0x0214;
/// The content scale of the window's monitor changed: WParam holds the new
/// dots an inch in both words (96 at scale 1). The window has already
/// taken its size for the new scale when it comes (LParam 0). On Windows
/// when the window moves to a monitor of another DPI; on Linux when SDL
/// tells that it moved to another display whose scale differs.
constexpr unsigned WM_DPICHANGED = 0x02E0;
//@}

/// @name The rest of the mouse, dropped files
//@{
/// WM_XBUTTONDOWN and WM_XBUTTONUP: the side buttons, which one in
/// WParam's high word (XBUTTON1, XBUTTON2), the MK_ flags in its low word,
/// the client position in LParam. WM_MOUSEHWHEEL: the horizontal wheel,
/// packed as WM_MOUSEWHEEL, a positive delta to the right.
/// WM_DROPFILES: files dropped on the window (every form's window takes
/// them); WParam points to a TDropFiles (DropFilesOf reads it) that lives while
/// the message is processed: copy what you keep.
constexpr unsigned WM_DROPFILES = 0x0233;
constexpr unsigned WM_XBUTTONDOWN = 0x020B;
constexpr unsigned WM_XBUTTONUP = 0x020C;
constexpr unsigned WM_MOUSEHWHEEL = 0x020E;
/// The side button of WM_XBUTTONDOWN and WM_XBUTTONUP (WParam's high word).
constexpr unsigned XBUTTON1 = 0x0001;
constexpr unsigned XBUTTON2 = 0x0002;
//@}

/// The pointer's motion while the form's cursor is captured
/// (TForm::SetCursorMode): not a position but how far the pointer went
/// since the last one, dx in LParam's low word and dy in its high word,
/// signed 16-bit values in client pixels (right and down positive); the
/// MK_ flags in WParam. Orvex's own message, in the range of VCL's
/// component messages; TForm::WndProc passes it to OnRawMouseMove.
constexpr unsigned CM_RAWMOUSEMOVE = 0xB100;

/// What WM_DROPFILES carries: the dropped files, whole paths in UTF-8, and
/// the point they were dropped at, in client pixels.
/// @since 1.3
struct TDropFiles {
    std::vector<std::string> Files;  ///< In the order the source gave them.
    int X = 0;                       ///< The drop point, from the left edge.
    int Y = 0;                       ///< The drop point, from the top edge.
};

/// @param message A WM_DROPFILES message.
/// @return The files it carries; valid while the message is processed.
/// @since 1.3
inline const TDropFiles& DropFilesOf(const TMessage& message)
{
    return *reinterpret_cast<const TDropFiles*>(message.WParam);
}

/// @name Size kinds
//@{
/// A WM_SIZE kind (WParam).
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MAXIMIZED = 2;
//@}

/// @name System commands
//@{
/// A WM_SYSCOMMAND code (WParam & 0xFFF0).
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_RESTORE = 0xF120;
//@}

/// @name Mouse key flags
//@{
/// A button or modifier held with a mouse message (low word of WParam).
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;
constexpr WPARAM MK_XBUTTON1 = 0x0020;
constexpr WPARAM MK_XBUTTON2 = 0x0040;
//@}

/// One wheel notch.
constexpr int WHEEL_DELTA = 120;

/// @name Virtual key codes
//@{
/// A key of WM_KEYDOWN and WM_KEYUP (WParam), of TForm::OnKeyDown and
/// OnKeyUp and of GetKeyState, as Win32 numbers it; letters and the main
/// keyboard's digits are their upper-case ASCII codes ('A', '0'), which
/// have no names here. Both Shift keys are VK_SHIFT, both Ctrl keys
/// VK_CONTROL, both Alt keys VK_MENU; the keypad's Enter is VK_RETURN.
/// These are all the keys a form is sent.
constexpr std::uint16_t VK_BACK = 0x08;
constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_RETURN = 0x0D;
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_PAUSE = 0x13;
constexpr std::uint16_t VK_CAPITAL = 0x14;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
constexpr std::uint16_t VK_PRIOR = 0x21;
constexpr std::uint16_t VK_NEXT = 0x22;
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_INSERT = 0x2D;
constexpr std::uint16_t VK_DELETE = 0x2E;
constexpr std::uint16_t VK_LWIN = 0x5B;
constexpr std::uint16_t VK_RWIN = 0x5C;
constexpr std::uint16_t VK_NUMPAD0 = 0x60;
constexpr std::uint16_t VK_NUMPAD1 = 0x61;
constexpr std::uint16_t VK_NUMPAD2 = 0x62;
constexpr std::uint16_t VK_NUMPAD3 = 0x63;
constexpr std::uint16_t VK_NUMPAD4 = 0x64;
constexpr std::uint16_t VK_NUMPAD5 = 0x65;
constexpr std::uint16_t VK_NUMPAD6 = 0x66;
constexpr std::uint16_t VK_NUMPAD7 = 0x67;
constexpr std::uint16_t VK_NUMPAD8 = 0x68;
constexpr std::uint16_t VK_NUMPAD9 = 0x69;
constexpr std::uint16_t VK_MULTIPLY = 0x6A;
constexpr std::uint16_t VK_ADD = 0x6B;
constexpr std::uint16_t VK_SUBTRACT = 0x6D;
constexpr std::uint16_t VK_DECIMAL = 0x6E;
constexpr std::uint16_t VK_DIVIDE = 0x6F;
constexpr std::uint16_t VK_F1 = 0x70;
constexpr std::uint16_t VK_F2 = 0x71;
constexpr std::uint16_t VK_F3 = 0x72;
constexpr std::uint16_t VK_F4 = 0x73;
constexpr std::uint16_t VK_F5 = 0x74;
constexpr std::uint16_t VK_F6 = 0x75;
constexpr std::uint16_t VK_F7 = 0x76;
constexpr std::uint16_t VK_F8 = 0x77;
constexpr std::uint16_t VK_F9 = 0x78;
constexpr std::uint16_t VK_F10 = 0x79;
constexpr std::uint16_t VK_F11 = 0x7A;
constexpr std::uint16_t VK_F12 = 0x7B;
constexpr std::uint16_t VK_NUMLOCK = 0x90;
constexpr std::uint16_t VK_SCROLL = 0x91;
constexpr std::uint16_t VK_OEM_1 = 0xBA;      // ';'
constexpr std::uint16_t VK_OEM_PLUS = 0xBB;   // '=' and '+'
constexpr std::uint16_t VK_OEM_COMMA = 0xBC;
constexpr std::uint16_t VK_OEM_MINUS = 0xBD;
constexpr std::uint16_t VK_OEM_PERIOD = 0xBE;
constexpr std::uint16_t VK_OEM_2 = 0xBF;      // '/'
constexpr std::uint16_t VK_OEM_3 = 0xC0;      // '`'
constexpr std::uint16_t VK_OEM_4 = 0xDB;      // '['
constexpr std::uint16_t VK_OEM_5 = 0xDC;      // '\'
constexpr std::uint16_t VK_OEM_6 = 0xDD;      // ']'
constexpr std::uint16_t VK_OEM_7 = 0xDE;      // '''
//@}

/// The low word of a message parameter: the x of a position, a key's
/// modifier flags.
/// @param v A WParam or LParam.
/// @return Its low 16 bits; a signed coordinate needs a cast to std::int16_t.
/// @since 1.0
constexpr std::uint16_t LoWord(std::uintptr_t v) { return static_cast<std::uint16_t>(v & 0xFFFF); }
/// The high word of a message parameter: the y of a position, the wheel's
/// delta.
/// @param v A WParam or LParam.
/// @return Its bits 16 to 31; a signed value needs a cast to std::int16_t.
/// @since 1.0
constexpr std::uint16_t HiWord(std::uintptr_t v) { return static_cast<std::uint16_t>((v >> 16) & 0xFFFF); }
/// Packs an LParam as the mouse and size messages carry it.
/// @param low The low word, x or the width; its low 16 bits are kept.
/// @param high The high word, y or the height; its low 16 bits are kept.
/// @return low in the low word, high in the high word.
/// @since 1.0
constexpr LPARAM MakeLParam(unsigned low, unsigned high)
{
    return static_cast<LPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}
/// Packs a WParam, as WM_MOUSEWHEEL carries its flags and delta.
/// @param low The low word, the MK_ flags; its low 16 bits are kept.
/// @param high The high word, the wheel's delta; its low 16 bits are kept.
/// @return low in the low word, high in the high word.
/// @since 1.0
constexpr WPARAM MakeWParam(unsigned low, unsigned high)
{
    return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}

}  // namespace orvex
#pragma GCC visibility pop

#ifdef _WIN32
#pragma pop_macro("WM_SIZE")
#pragma pop_macro("WM_PAINT")
#pragma pop_macro("WM_CLOSE")
#pragma pop_macro("WM_KEYDOWN")
#pragma pop_macro("WM_KEYUP")
#pragma pop_macro("WM_CHAR")
#pragma pop_macro("WM_SETFOCUS")
#pragma pop_macro("WM_KILLFOCUS")
#pragma pop_macro("WM_SYSCOMMAND")
#pragma pop_macro("WM_MOUSEMOVE")
#pragma pop_macro("WM_LBUTTONDOWN")
#pragma pop_macro("WM_LBUTTONUP")
#pragma pop_macro("WM_RBUTTONDOWN")
#pragma pop_macro("WM_RBUTTONUP")
#pragma pop_macro("WM_MBUTTONDOWN")
#pragma pop_macro("WM_MBUTTONUP")
#pragma pop_macro("WM_MOUSEWHEEL")
#pragma pop_macro("WM_XBUTTONDOWN")
#pragma pop_macro("WM_XBUTTONUP")
#pragma pop_macro("WM_MOUSEHWHEEL")
#pragma pop_macro("WM_DROPFILES")
#pragma pop_macro("XBUTTON1")
#pragma pop_macro("XBUTTON2")
#pragma pop_macro("WM_SIZING")
#pragma pop_macro("WM_DPICHANGED")
#pragma pop_macro("SIZE_RESTORED")
#pragma pop_macro("SIZE_MAXIMIZED")
#pragma pop_macro("SC_MINIMIZE")
#pragma pop_macro("SC_MAXIMIZE")
#pragma pop_macro("SC_RESTORE")
#pragma pop_macro("MK_LBUTTON")
#pragma pop_macro("MK_RBUTTON")
#pragma pop_macro("MK_SHIFT")
#pragma pop_macro("MK_CONTROL")
#pragma pop_macro("MK_MBUTTON")
#pragma pop_macro("MK_XBUTTON1")
#pragma pop_macro("MK_XBUTTON2")
#pragma pop_macro("WHEEL_DELTA")
#pragma pop_macro("VK_BACK")
#pragma pop_macro("VK_TAB")
#pragma pop_macro("VK_RETURN")
#pragma pop_macro("VK_SHIFT")
#pragma pop_macro("VK_CONTROL")
#pragma pop_macro("VK_MENU")
#pragma pop_macro("VK_PAUSE")
#pragma pop_macro("VK_CAPITAL")
#pragma pop_macro("VK_ESCAPE")
#pragma pop_macro("VK_SPACE")
#pragma pop_macro("VK_PRIOR")
#pragma pop_macro("VK_NEXT")
#pragma pop_macro("VK_END")
#pragma pop_macro("VK_HOME")
#pragma pop_macro("VK_LEFT")
#pragma pop_macro("VK_UP")
#pragma pop_macro("VK_RIGHT")
#pragma pop_macro("VK_DOWN")
#pragma pop_macro("VK_INSERT")
#pragma pop_macro("VK_DELETE")
#pragma pop_macro("VK_LWIN")
#pragma pop_macro("VK_RWIN")
#pragma pop_macro("VK_NUMPAD0")
#pragma pop_macro("VK_MULTIPLY")
#pragma pop_macro("VK_ADD")
#pragma pop_macro("VK_SUBTRACT")
#pragma pop_macro("VK_DECIMAL")
#pragma pop_macro("VK_DIVIDE")
#pragma pop_macro("VK_F1")
#pragma pop_macro("VK_NUMPAD1")
#pragma pop_macro("VK_NUMPAD2")
#pragma pop_macro("VK_NUMPAD3")
#pragma pop_macro("VK_NUMPAD4")
#pragma pop_macro("VK_NUMPAD5")
#pragma pop_macro("VK_NUMPAD6")
#pragma pop_macro("VK_NUMPAD7")
#pragma pop_macro("VK_NUMPAD8")
#pragma pop_macro("VK_NUMPAD9")
#pragma pop_macro("VK_F2")
#pragma pop_macro("VK_F3")
#pragma pop_macro("VK_F4")
#pragma pop_macro("VK_F5")
#pragma pop_macro("VK_F6")
#pragma pop_macro("VK_F7")
#pragma pop_macro("VK_F8")
#pragma pop_macro("VK_F9")
#pragma pop_macro("VK_F10")
#pragma pop_macro("VK_F11")
#pragma pop_macro("VK_F12")
#pragma pop_macro("VK_NUMLOCK")
#pragma pop_macro("VK_SCROLL")
#pragma pop_macro("VK_OEM_1")
#pragma pop_macro("VK_OEM_PLUS")
#pragma pop_macro("VK_OEM_COMMA")
#pragma pop_macro("VK_OEM_MINUS")
#pragma pop_macro("VK_OEM_PERIOD")
#pragma pop_macro("VK_OEM_2")
#pragma pop_macro("VK_OEM_3")
#pragma pop_macro("VK_OEM_4")
#pragma pop_macro("VK_OEM_5")
#pragma pop_macro("VK_OEM_6")
#pragma pop_macro("VK_OEM_7")
#endif
