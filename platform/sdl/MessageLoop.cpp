// The message loop's side of the interface: SDL events from the queue
// (EventQueue.cpp), delivered as the messages they stand for.
#include "EventQueue.h"
#include "EventTranslation.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace orvex {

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
}

}  // namespace

bool WaitAndDeliverMessage(const Deadline& until)
{
    SDL_Event event;
    if (!WaitQueuedEvent(event, MillisecondsUntil(until)))
        return false;
    Deliver(event);
    return true;
}

void GatherNativeMessages() { SDL_PumpEvents(); }

bool DeliverQueuedMessage()
{
    SDL_Event event;
    if (!TakeQueuedEvent(event))
        return false;
    Deliver(event);
    return true;
}

// Nothing to post: the shared loop is the only one that reads SDL's queue,
// and it has stopped already. A quit event in the queue would also read as
// a signal to the box that opens next.
void PostNativeQuit() {}

}  // namespace orvex
