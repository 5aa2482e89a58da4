#include "CapturedCursor.h"

namespace orvex {

namespace {

struct Holding {
    HWND window = nullptr;
    // Where the pointer was taken, to give it back there.
    POINT taken{};
};

Holding holding;

// The middle of the client area, in client and in screen pixels.
POINT ClientMiddle(::HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    return {(client.right - client.left) / 2, (client.bottom - client.top) / 2};
}

void Recentre(::HWND hwnd)
{
    POINT middle = ClientMiddle(hwnd);
    ClientToScreen(hwnd, &middle);
    SetCursorPos(middle.x, middle.y);
}

void Confine(::HWND hwnd)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    MapWindowPoints(hwnd, nullptr, corners, 2);
    const RECT screen{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    ClipCursor(&screen);
}

void Take(HWND window)
{
    if (holding.window == window)
        return;
    GetCursorPos(&holding.taken);
    holding.window = window;
    ShowCursor(FALSE);
    Confine(window->native->hwnd);
    Recentre(window->native->hwnd);
}

void LetGo(HWND window)
{
    if (holding.window != window)
        return;
    holding.window = nullptr;
    ClipCursor(nullptr);
    ShowCursor(TRUE);
    SetCursorPos(holding.taken.x, holding.taken.y);
}

void Hold(HWND window, bool hold)
{
    if (hold)
        Take(window);
    else
        LetGo(window);
}

}  // namespace

void SetNativeCursorCaptured(HWND window)
{
    Hold(window, window->cursorCaptured && GetFocus() == window->native->hwnd);
}

void LetGoOfCursor(HWND window) { LetGo(window); }

void FollowFocusWithCursor(HWND window, bool gained)
{
    if (window->cursorCaptured)
        Hold(window, gained);
}

bool TakeHeldMove(HWND window, WPARAM flags, LPARAM position)
{
    if (holding.window != window)
        return false;
    ::HWND hwnd = window->native->hwnd;
    const POINT middle = ClientMiddle(hwnd);
    const int dx = static_cast<std::int16_t>(LoWord(static_cast<std::uintptr_t>(position))) - middle.x;
    const int dy = static_cast<std::int16_t>(HiWord(static_cast<std::uintptr_t>(position))) - middle.y;
    // The move that the re-centring itself makes is no motion.
    if (dx == 0 && dy == 0)
        return true;
    // The client area may have moved or changed size since the last move.
    Confine(hwnd);
    Recentre(hwnd);
    DeliverMessage(window, CM_RAWMOUSEMOVE, flags, MakeLParam(static_cast<unsigned>(dx), static_cast<unsigned>(dy)));
    return true;
}

}  // namespace orvex
