// The message loop's side of the interface: SDL events from the queue
// (EventQueue.cpp), delivered as the messages they stand for. A request to
// end the program (EndSignals.h) comes before any other message, once.
#include "EndSignals.h"
#include "EventQueue.h"
#include "EventTranslation.h"
#include "NativeWindow.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace orvex::sdl {

namespace {

// SDL waits in whole milliseconds, up to INT_MAX; -1 is no limit.
int MillisecondsUntil(const Deadline& until)
{
    if (!until)
        return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - TTimer::Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<decltype(left)>(left, std::numeric_limits<int>::max()));
}

// The program's hook sees the event first; the end is never taken.
void Deliver(SDL_Event& event)
{
    const bool taken = OfferNativeEvent(&event);
    if (event.type == SDL_QUIT)
        DeliverQuit();
    else if (!taken)
        DispatchEvent(event);
    // A dropped file's name is SDL's to free, whoever took the event.
    if (event.type == SDL_DROPFILE || event.type == SDL_DROPTEXT)
        SDL_free(event.drop.file);
}

bool DeliverEndRequest()
{
    if (!TakeEndRequest())
        return false;
    DeliverQuit();
    return true;
}

}  // namespace

bool WaitAndDeliverMessage(const Deadline& until)
{
    if (DeliverEndRequest())
        return true;
    SDL_Event event;
    if (WaitQueuedEvent(event, MillisecondsUntil(until))) {
        Deliver(event);
        return true;
    }
    return DeliverEndRequest();
}

void GatherNativeMessages() { PumpEvents(); }

// What SDL holds: under a flood that is where the backlog is, and asking
// the connection for more on every message would cost a read each.
bool InputWaiting() { return InputQueued(); }

void InvalidateNativeWindow(HWND window)
{
    if (SDL_Window* sdl = SdlWindowOf(window))
        PostPaint(SDL_GetWindowID(sdl));
}

bool DeliverQueuedMessage()
{
    if (DeliverEndRequest())
        return true;
    SDL_Event event;
    if (!TakeQueuedEvent(event))
        return false;
    Deliver(event);
    return true;
}

// Input comes from the X server alone.
bool PostNativeMessage(HWND, unsigned, WPARAM, LPARAM) { return false; }

// Nothing to post: the shared loop is the only one that reads SDL's queue,
// and it has stopped already.
void PostNativeQuit() {}

}  // namespace orvex::sdl
