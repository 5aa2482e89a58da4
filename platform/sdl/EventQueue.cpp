#include "EventQueue.h"

#include "EndDeadline.h"
#include "EndSignals.h"
#include "InputIntake.h"
#include "InputWait.h"
#include "TimerList.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

namespace orvex::sdl {

namespace {

// Windows exposed since their last paint, in the order of their first expose.
std::vector<Uint32>& PendingPaints()
{
    static std::vector<Uint32> windows;
    return windows;
}

bool IsExpose(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
}

void MarkForPaint(Uint32 windowId)
{
    auto& pending = PendingPaints();
    if (std::find(pending.begin(), pending.end(), windowId) == pending.end())
        pending.push_back(windowId);
}

// An expose only marks the window for a paint; true when the event was one.
bool HoldIfExpose(const SDL_Event& event)
{
    if (!IsExpose(event))
        return false;
    MarkForPaint(event.window.windowID);
    return true;
}

bool TakePaint(SDL_Event& event)
{
    auto& pending = PendingPaints();
    if (pending.empty())
        return false;
    event = SDL_Event{};
    event.type = SDL_WINDOWEVENT;
    event.window.timestamp = SDL_GetTicks();
    event.window.windowID = pending.front();
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    pending.erase(pending.begin());
    return true;
}

bool Before(Uint32 timestamp, Uint32 tick) { return static_cast<Sint32>(timestamp - tick) < 0; }

// The SDL time of the earliest timer tick that is due now.
std::optional<Uint32> DueTick()
{
    const auto next = TimerList::Instance().NextDeadline();
    const auto now = TTimer::Clock::now();
    if (!next || *next > now)
        return std::nullopt;
    const auto late = std::chrono::duration_cast<std::chrono::milliseconds>(now - *next).count();
    return SDL_GetTicks() - static_cast<Uint32>(late);
}

// A tick due between this move and the moves queued after it ends the
// run there; one due already before the move fires right after it.
std::optional<Uint32> TickAfter(const SDL_MouseMotionEvent& move)
{
    const std::optional<Uint32> tick = DueTick();
    if (tick && Before(move.timestamp, *tick))
        return tick;
    return std::nullopt;
}

// The modifier keys are not in a move: they change only with a key event,
// which is not a move and so ends the run.
bool ContinuesRun(const SDL_MouseMotionEvent& move, const SDL_Event& next, std::optional<Uint32> tick)
{
    return next.type == SDL_MOUSEMOTION && next.motion.windowID == move.windowID && next.motion.which == move.which &&
           next.motion.state == move.state && (!tick || Before(next.motion.timestamp, *tick));
}

// The later move's place and time, the relative motion of both.
void Fold(SDL_MouseMotionEvent& move, const SDL_MouseMotionEvent& next)
{
    const int xrel = move.xrel + next.xrel;
    const int yrel = move.yrel + next.yrel;
    move = next;
    move.xrel = xrel;
    move.yrel = yrel;
}

void MergeQueuedMoves(SDL_MouseMotionEvent& move)
{
    const std::optional<Uint32> tick = TickAfter(move);
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           ContinuesRun(move, next, tick) &&
           SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Fold(move, next.motion);
}

// A move takes the run queued behind it along.
void CompleteMove(SDL_Event& event)
{
    if (event.type == SDL_MOUSEMOTION)
        MergeQueuedMoves(event.motion);
}

// The next event of SDL's queue that is not an expose.
bool TakeFromSdl(SDL_Event& event)
{
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        if (!HoldIfExpose(event))
            return true;
    return false;
}

}  // namespace

void PumpEvents()
{
    ReturnDeferredInput();
    PumpSdlEvents();
}

void PumpSdlEvents()
{
    DisplayRead pumping("SDL_PumpEvents");
    SDL_PumpEvents();
}

void PostPaint(Uint32 windowId) { MarkForPaint(windowId); }

bool InputQueued()
{
    // Key presses, releases and typed text; the mouse's moves, buttons and
    // wheel; and what Xlib's queue could not take yet.
    return SDL_HasEvents(SDL_KEYDOWN, SDL_TEXTINPUT) == SDL_TRUE ||
           SDL_HasEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL) == SDL_TRUE || DeferredInputWaiting();
}

bool WaitQueuedEvent(SDL_Event& event, int timeoutMs)
{
    const Uint32 start = SDL_GetTicks();
    for (;;) {
        if (EndRequestPending())
            return false;
        // What SDL holds already comes first: the connection is read again
        // only once that is worked off, and a backlog stays in the server.
        if (TakeFromSdl(event)) {
            CompleteMove(event);
            return true;
        }
        PumpEvents();
        // A pending paint is a message that waits: no sleeping then.
        if (TakeQueuedEvent(event))
            return true;
        const Uint32 waited = SDL_GetTicks() - start;
        if (timeoutMs >= 0 && waited >= static_cast<Uint32>(timeoutMs))
            return false;
        WaitForInput(timeoutMs < 0 ? -1 : timeoutMs - static_cast<int>(waited));
    }
}

bool TakeQueuedEvent(SDL_Event& event)
{
    if (!TakeFromSdl(event))
        return TakePaint(event);
    CompleteMove(event);
    return true;
}

}  // namespace orvex::sdl
