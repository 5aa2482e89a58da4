/*
 * Turns each move or button change into one mouse event that SendInput queues for the system. No
 * state is kept between calls, so system_ stays null and each move reads the screen size afresh.
 */
#include <windows.h>

#include "PointerInput.h"

#include "win32/NativeWindow.h"

namespace {

void Send(DWORD flags, LONG x = 0, LONG y = 0)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// Absolute moves are in 65536ths of the primary screen.
LONG Normalised(int pixel, int screen) { return static_cast<LONG>((pixel * 65535LL + screen / 2) / (screen - 1)); }

}  // namespace

struct PointerInput::System {};

PointerInput::PointerInput() : system_(nullptr) {}

PointerInput::~PointerInput() = default;

// Normalised divides by the screen size less one, so both sizes must exceed 1. At 1920 wide, pixel
// 0 gives 0 and pixel 1919 gives 65535.
bool PointerInput::Open() const { return GetSystemMetrics(SM_CXSCREEN) > 1 && GetSystemMetrics(SM_CYSCREEN) > 1; }

void PointerInput::MoveTo(int x, int y)
{
    Send(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, Normalised(x, GetSystemMetrics(SM_CXSCREEN)),
         Normalised(y, GetSystemMetrics(SM_CYSCREEN)));
}

void PointerInput::Left(bool down) { Send(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP); }

// SendInput has put the input in the queue when it returns.
void PointerInput::Sync() {}

void ClientOrigin(BenchForm& form, int& x, int& y)
{
    POINT origin{0, 0};
    ClientToScreen(form.Handle()->native->hwnd, &origin);
    x = origin.x;
    y = origin.y;
}
