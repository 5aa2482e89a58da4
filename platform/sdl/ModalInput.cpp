#include "ModalInput.h"

#include "EventQueue.h"
#include "InputIntake.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace orvex::sdl {

namespace {

// An event of our own that marks where in the queue the box opened.
Uint32 MarkType()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

bool IsInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return true;
    default:
        return false;
    }
}

std::vector<SDL_Event> TakeQueue()
{
    std::vector<SDL_Event> events;
    SDL_Event chunk[64];
    int taken = 0;
    while ((taken = SDL_PeepEvents(chunk, 64, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT)) > 0)
        events.insert(events.end(), chunk, chunk + taken);
    return events;
}

// What came before the mark stays as it is; behind it the input goes.
std::vector<SDL_Event> WithoutInputBehindMark(const std::vector<SDL_Event>& events)
{
    const auto mark = std::find_if(events.begin(), events.end(),
                                   [](const SDL_Event& event) { return event.type == MarkType(); });
    if (mark == events.end())
        return events;
    std::vector<SDL_Event> kept(events.begin(), mark);
    std::copy_if(mark + 1, events.end(), std::back_inserter(kept),
                 [](const SDL_Event& event) { return !IsInput(event); });
    return kept;
}

}  // namespace

ModalInput::ModalInput()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    // Whatever the window system has sent so far came before the box.
    PumpSdlEvents();
    SDL_Event mark{};
    mark.type = MarkType();
    deferredBefore_ = DeferredInputCount();
    marked_ = mark.type != static_cast<Uint32>(-1) && SDL_PeepEvents(&mark, 1, SDL_ADDEVENT, 0, 0) == 1;
}

ModalInput::~ModalInput()
{
    if (!marked_ || SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    PumpSdlEvents();
    ForgetDeferredInputAfter(deferredBefore_);
    std::vector<SDL_Event> kept = WithoutInputBehindMark(TakeQueue());
    if (!kept.empty())
        SDL_PeepEvents(kept.data(), static_cast<int>(kept.size()), SDL_ADDEVENT, 0, 0);
}

}  // namespace orvex::sdl
