// The message loop's side of the interface: the thread's Win32 queue,
// whose messages the window procedure delivers. Windows itself keeps one
// pointer move between two reads of the queue and makes one paint of any
// number of invalidations, so nothing is merged here.
#include "NativeWindow.h"

#include "EndRequests.h"
#include "TickTimer.h"

#include <algorithm>
#include <chrono>

namespace orvex {

namespace {

bool TakeMessage(MSG& message) { return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE; }

// The program's hook sees the message first; the end is never taken.
// Key-downs become WM_CHAR here, as in every Win32 loop.
void Deliver(MSG& message)
{
    const bool taken = OfferNativeEvent(&message);
    if (message.message == WM_QUIT) {
        DeliverQuit();
    } else if (!taken) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool DeliverNext()
{
    if (TakeEndRequest()) {
        DeliverQuit();
        return true;
    }
    MSG message;
    if (!TakeMessage(message))
        return false;
    Deliver(message);
    return true;
}

// Whole milliseconds, rounded up, for a wait without a timer.
DWORD MillisecondsUntil(TTimer::Clock::time_point when)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - TTimer::Clock::now()).count();
    return static_cast<DWORD>(std::clamp<decltype(left)>(left, 0, INFINITE - 1));
}

// Sleeps until a message, an end request or the deadline; true unless the
// deadline ended it.
bool WaitForMessage(const Deadline& until)
{
    if (until && *until <= TTimer::Clock::now())
        return false;
    // Either handle may be missing: before the window system starts, or
    // where Windows gives no waitable timer.
    HANDLE handles[2] = {};
    DWORD count = 0;
    if (HANDLE wake = EndRequestEvent())
        handles[count++] = wake;
    DWORD timeout = INFINITE;
    DWORD timerIndex = MAXDWORD;
    if (until) {
        if (HANDLE timer = ArmTickTimer(*until)) {
            timerIndex = count;
            handles[count++] = timer;
        } else {
            timeout = MillisecondsUntil(*until);
        }
    }
    // MWMO_INPUTAVAILABLE: messages already seen by an earlier look into
    // the queue count too.
    const DWORD woken = MsgWaitForMultipleObjectsEx(count, handles, timeout, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken == WAIT_TIMEOUT || woken == WAIT_FAILED)
        return false;
    return woken - WAIT_OBJECT_0 != timerIndex;
}

}  // namespace

bool WaitAndDeliverMessage(const Deadline& until)
{
    if (DeliverNext())
        return true;
    return WaitForMessage(until) && DeliverNext();
}

// Windows' queue holds what was sent so far already.
void GatherNativeMessages() {}

bool DeliverQueuedMessage() { return DeliverNext(); }

// GetQueueStatus looks without dispatching: a PeekMessageW here would run
// the window procedure for sent messages from inside the handler that asks.
bool InputWaiting() { return HIWORD(GetQueueStatus(QS_INPUT)) != 0; }

void PostNativeQuit() { PostQuitMessage(0); }

// Input comes from the user alone: a message posted by the program would
// skip what Windows does with real input (the key state, capture).
bool PostNativeMessage(HWND, unsigned, WPARAM, LPARAM) { return false; }

}  // namespace orvex
