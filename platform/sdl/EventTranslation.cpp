/*
 * Turns one SDL event into the window messages it stands for and delivers them to the form that
 * owns the event's window. DispatchEvent looks up that window first and then picks a handler by
 * event type; keys, text, drops, focus and cursors go on to helpers declared elsewhere. Mouse
 * positions and relative motion are scaled from SDL's window units to drawable pixels before they
 * are packed into a message parameter. No state is kept here between calls: modifiers, sizes and
 * the wheel's pointer position are asked of SDL at dispatch, so they can be newer than the event.
 */
#include "EventTranslation.h"

#include "CapturedCursor.h"
#include "DroppedFiles.h"
#include "Cursors.h"
#include "KeyboardEvents.h"
#include "Monitors.h"
#include "NativeWindow.h"
#include "PixelScale.h"

#include <cmath>

namespace orvex::sdl {

namespace {

// Window units to drawable pixels (they differ on scaled screens).
void ToPixels(PixelScale scale, int& x, int& y)
{
    // Floor, not a plain cast, keeps the step even across zero: at scale 1.5 an x of -1 gives -1.5
    // and becomes -2, where a cast would give -1. Negative positions do occur while the mouse is
    // captured.
    x = static_cast<int>(std::floor(x * scale.x));
    y = static_cast<int>(std::floor(y * scale.y));
}

// The caller says which buttons count as held; the modifiers are SDL's current ones, because SDL's
// mouse events carry none.
WPARAM MouseKeyFlags(Uint32 buttons)
{
    WPARAM flags = 0;
    if (buttons & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (buttons & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (buttons & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    if (buttons & SDL_BUTTON_X1MASK)
        flags |= MK_XBUTTON1;
    if (buttons & SDL_BUTTON_X2MASK)
        flags |= MK_XBUTTON2;
    const SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT)
        flags |= MK_SHIFT;
    if (mod & KMOD_CTRL)
        flags |= MK_CONTROL;
    return flags;
}

LPARAM ClientPosition(HWND window, int x, int y)
{
    // A position left of or above the window is negative; the cast to unsigned keeps its bits, so
    // -2 still has 0xFFFE as its low word.
    ToPixels(PixelScaleOf(Native(window)->sdl), x, y);
    return MakeLParam(static_cast<unsigned>(x), static_cast<unsigned>(y));
}

void DispatchWindowEvent(HWND window, const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int width = 0;
        int height = 0;
        // The event's own size is in window units, while the message carries pixels, so the size
        // is asked of the window.
        SDL_GetWindowSizeInPixels(Native(window)->sdl, &width, &height);
        const bool maximized = (SDL_GetWindowFlags(Native(window)->sdl) & SDL_WINDOW_MAXIMIZED) != 0;
        DeliverMessage(window, WM_SIZE, maximized ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MakeLParam(static_cast<unsigned>(width), static_cast<unsigned>(height)));
        break;
    }
    // This is also the event that TakePaint makes up, so several exposes of a window arrive here
    // as one paint.
    case SDL_WINDOWEVENT_EXPOSED:
        DeliverMessage(window, WM_PAINT, 0, 0);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        DeliverMessage(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        DeliverMessage(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        DeliverMessage(window, WM_CLOSE, 0, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        FollowFocusWithCursor(window, event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        DispatchFocus(window, event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_ENTER:
        ShowCursorOf(window);
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        TellScaleChange(window, event.data1);
        break;
    default:
        break;
    }
}

// The buttons held once the event has happened.
Uint32 ButtonsAfter(const SDL_MouseButtonEvent& event, Uint32 state)
{
    // Button n is bit n-1: with left held (1), pressing right (button 3, mask 4) gives 5, and
    // releasing it gives 1 again. Setting or clearing a bit that SDL's state already shows that
    // way changes nothing.
    const Uint32 mask = SDL_BUTTON(event.button);
    return event.type == SDL_MOUSEBUTTONDOWN ? (state | mask) : (state & ~mask);
}

void DispatchButton(HWND window, const SDL_MouseButtonEvent& event)
{
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    unsigned msg = 0;
    unsigned which = 0;
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        msg = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        break;
    case SDL_BUTTON_RIGHT:
        msg = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        break;
    case SDL_BUTTON_MIDDLE:
        msg = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        break;
    case SDL_BUTTON_X1:
    case SDL_BUTTON_X2:
        msg = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
        which = event.button == SDL_BUTTON_X1 ? XBUTTON1 : XBUTTON2;
        break;
    default:
        // A button without a message leaves before the capture is touched.
        return;
    }
    // While a button is held the window keeps the mouse, so that moves and
    // the release outside it still arrive. The buttons held are taken from
    // the event itself: SDL's own state may already be ahead of it.
    const Uint32 buttons = ButtonsAfter(event, SDL_GetMouseState(nullptr, nullptr));
    // Of two buttons held, releasing one leaves the mask non-zero and the capture on; only the
    // last release ends it. This comes before the delivery, so the form's handler runs with the
    // capture already settled.
    SDL_CaptureMouse(buttons != 0 ? SDL_TRUE : SDL_FALSE);
    const WPARAM wParam = MakeWParam(static_cast<unsigned>(MouseKeyFlags(buttons)), which);
    DeliverMessage(window, msg, wParam, ClientPosition(window, event.x, event.y));
}

// What a signed 16-bit word of a message parameter holds of the value.
int SignedWord(long value) { return static_cast<int>(value < -32768 ? -32768 : value > 32767 ? 32767 : value); }

// Relative motion in drawable pixels, signed 16-bit words as
// CM_RAWMOUSEMOVE packs them.
LPARAM MotionOf(HWND window, const SDL_MouseMotionEvent& event)
{
    const PixelScale scale = PixelScaleOf(Native(window)->sdl);
    const long dx = std::lround(event.xrel * scale.x);
    const long dy = std::lround(event.yrel * scale.y);
    // Without the clamp a motion of 40000 would wrap to -25536 in its 16-bit word and turn the
    // direction round.
    return MakeLParam(static_cast<unsigned>(SignedWord(dx)), static_cast<unsigned>(SignedWord(dy)));
}

void DispatchMotion(HWND window, const SDL_MouseMotionEvent& event)
{
    // A window that holds the pointer gets relative motion instead of positions, and nothing at
    // all for a move without any.
    if (HoldsPointer(window)) {
        if (event.xrel != 0 || event.yrel != 0)
            DeliverMessage(window, CM_RAWMOUSEMOVE, MouseKeyFlags(event.state), MotionOf(window, event));
        return;
    }
    DeliverMessage(window, WM_MOUSEMOVE, MouseKeyFlags(event.state), ClientPosition(window, event.x, event.y));
}

// One notch is 120; a fine wheel's fraction of a notch still counts, so
// that no turn of the wheel reports a zero delta.
int WheelDelta(const SDL_MouseWheelEvent& event, float precise)
{
    // A flipped wheel reports its turn with the opposite sign, which is undone here. A precise
    // value of 0.25 then gives 30.
    const float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -precise : precise;
    long delta = std::lround(notches * WHEEL_DELTA);
    // A turn of 0.003 notches is 0.36 and rounds to 0, which DispatchWheelTurn takes for a wheel
    // that did not turn; it becomes 1 or -1 by its sign.
    if (delta == 0 && notches != 0.0f)
        delta = notches > 0.0f ? 1 : -1;
    return SignedWord(delta);
}

void DispatchWheelTurn(HWND window, unsigned msg, int delta)
{
    if (delta == 0)
        return;
    int x = 0;
    int y = 0;
    const Uint32 buttons = SDL_GetGlobalMouseState(&x, &y);
    // On the screen, in the same pixels as the screen's size.
    ToPixels(ScreenPixelScale(), x, y);
    // A delta of -120 has 0xFF88 as its low 16 bits, which reads as -120 again in a signed word.
    const WPARAM wParam = MakeWParam(static_cast<unsigned>(MouseKeyFlags(buttons)), static_cast<unsigned>(delta));
    DeliverMessage(window, msg, wParam, MakeLParam(static_cast<unsigned>(x), static_cast<unsigned>(y)));
}

// One message for each wheel that turned: the vertical (WM_MOUSEWHEEL)
// first, then the horizontal (WM_MOUSEHWHEEL, positive to the right).
void DispatchWheel(HWND window, const SDL_MouseWheelEvent& event)
{
    DispatchWheelTurn(window, WM_MOUSEWHEEL, WheelDelta(event, event.preciseY));
    DispatchWheelTurn(window, WM_MOUSEHWHEEL, WheelDelta(event, event.preciseX));
}

// Each kind of event keeps its window ID in its own member of the union, so the type must be known
// before the ID is read.
HWND TargetWindow(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_WINDOWEVENT:
        return FindWindow(event.window.windowID);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FindWindow(event.key.windowID);
    case SDL_TEXTINPUT:
        return FindWindow(event.text.windowID);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FindWindow(event.button.windowID);
    case SDL_MOUSEMOTION:
        return FindWindow(event.motion.windowID);
    case SDL_MOUSEWHEEL:
        return FindWindow(event.wheel.windowID);
    case SDL_DROPBEGIN:
    case SDL_DROPFILE:
    case SDL_DROPTEXT:
    case SDL_DROPCOMPLETE:
        return FindWindow(event.drop.windowID);
    default:
        return nullptr;
    }
}

}  // namespace

void DispatchEvent(const SDL_Event& event)
{
    HWND window = TargetWindow(event);
    // An event may still be queued when its window is gone. The handlers below use the window
    // without checking it again.
    if (!window)
        return;
    switch (event.type) {
    case SDL_WINDOWEVENT:
        DispatchWindowEvent(window, event.window);
        break;
    case SDL_KEYDOWN:
        DispatchKeyDown(window, event.key);
        break;
    case SDL_KEYUP:
        DispatchKeyUp(window, event.key);
        break;
    case SDL_TEXTINPUT:
        DispatchTextInput(window, event.text);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        DispatchButton(window, event.button);
        break;
    case SDL_MOUSEMOTION:
        DispatchMotion(window, event.motion);
        break;
    case SDL_MOUSEWHEEL:
        DispatchWheel(window, event.wheel);
        break;
    case SDL_DROPBEGIN:
    case SDL_DROPFILE:
    case SDL_DROPCOMPLETE:
        DispatchDrop(window, event.drop);
        break;
    default:
        break;
    }
}

}  // namespace orvex::sdl
