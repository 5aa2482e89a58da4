#include "EndRequests.h"

#include <atomic>

namespace orvex {

namespace {

// Longer than the program's teardown takes, shorter than the 5 s after
// which Windows ends a process that holds up a console close.
constexpr DWORD kTeardownWaitMs = 4500;

std::atomic<unsigned> requests{0};
// GUI thread only.
unsigned taken = 0;
std::atomic<::HWND> openBox{nullptr};
// Made once and never closed: a console handler may still hold them while
// the process ends.
HANDLE wake = nullptr;
HANDLE tornDown = nullptr;

void CloseBox(::HWND box)
{
    if (box)
        PostMessageW(box, WM_CLOSE, 0, 0);
}

// Runs on a thread the system starts for the event. After a close, log-off
// or shutdown the system ends the process once the handler returns: it
// waits for the teardown, so that the program ends in its usual order.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        RequestEnd();
        return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        RequestEnd();
        WaitForSingleObject(tornDown, kTeardownWaitMs);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

void StartEndRequests()
{
    if (!wake)
        wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!tornDown)
        tornDown = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(tornDown);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

void StopEndRequests()
{
    SetConsoleCtrlHandler(OnConsoleEvent, FALSE);
    SetEvent(tornDown);
}

void RequestEnd()
{
    requests.fetch_add(1);
    if (wake)
        SetEvent(wake);
    CloseBox(openBox.load());
}

HANDLE EndRequestEvent() { return wake; }

bool EndRequestPending() { return requests.load() != taken; }

bool TakeEndRequest()
{
    const unsigned now = requests.load();
    if (now == taken)
        return false;
    taken = now;
    return true;
}

// A request that came while the box was opening, before it could be
// named here, closes it now; one that comes later finds it named.
void SetOpenBox(::HWND box)
{
    openBox.store(box);
    if (EndRequestPending())
        CloseBox(box);
}

}  // namespace orvex
