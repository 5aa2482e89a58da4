// Timer ticks while Windows runs a modal loop of its own for a window
// (moved or sized with the mouse), where the program's loop does not run:
// a timer of the window, whose WM_TIMER that loop dispatches, fires the
// timers that are due.
#pragma once

#include <windows.h>

namespace orvex {

void StartModalLoopTicks(::HWND hwnd);
void StopModalLoopTicks(::HWND hwnd);
// True when the WM_TIMER is that timer's; the due timers have fired then.
bool TakeModalLoopTick(::HWND hwnd, WPARAM timerId);

}  // namespace orvex
