#include "ModalLoopTicks.h"

#include "Application.h"
#include "TimerList.h"

namespace orvex {

namespace {

constexpr UINT_PTR kTickTimer = 0x4F52;  // "OR"

// A tick handler's exception goes to the user, as from the program's
// loop, and never through Windows' loop.
void FireDueTimers()
{
    try {
        TimerList::Instance().FireDue();
    } catch (const std::exception& e) {
        Application.ShowException(e);
    } catch (...) {
        Application.ShowException(Exception(""));
    }
}

}  // namespace

void StartModalLoopTicks(::HWND hwnd) { SetTimer(hwnd, kTickTimer, USER_TIMER_MINIMUM, nullptr); }

void StopModalLoopTicks(::HWND hwnd) { KillTimer(hwnd, kTickTimer); }

bool TakeModalLoopTick(::HWND, WPARAM timerId)
{
    if (timerId != kTickTimer)
        return false;
    FireDueTimers();
    return true;
}

}  // namespace orvex
