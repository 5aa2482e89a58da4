// The waitable timer the message loop sleeps on until the next timer
// tick: a high-resolution one where Windows has it (Windows 10 1803 on),
// which keeps a 10 ms rate without changing the system's timer
// resolution; an ordinary one elsewhere.
#pragma once

#include "Timer.h"

#include <windows.h>

namespace orvex {

// Makes the timer; false when Windows gives none, and the loop then waits
// with a timeout in milliseconds instead.
bool StartTickTimer();
void StopTickTimer();

// Arms the timer for the time point and gives the handle to wait on; null
// when there is no timer.
HANDLE ArmTickTimer(TTimer::Clock::time_point when);

}  // namespace orvex
