#include "Application.h"

#include "Dialogs.h"
#include "Form.h"
#include "TimerList.h"
#include "Trace.h"
#include "sdl/EventTranslation.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

namespace orvex {

TApplication Application;

namespace {

// Drivers that put a window on a screen someone looks at.
bool ShowsWindows(const char* driver)
{
    return driver && (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// How long the loop may sleep before the next timer is due.
int MillisecondsToNextTimer(int limit)
{
    const auto next = TimerList::Instance().NextDeadline();
    if (!next)
        return limit;
    const auto left = *next - TTimer::Clock::now();
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    const int wait = ms <= 0 ? 0 : static_cast<int>(ms);
    return limit < 0 ? wait : std::min(wait, limit);
}

}  // namespace

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() = default;

void TApplication::Initialize()
{
    terminated_ = false;
    if (started_)
        return;
    // The application decides when it ends: a closed last window or a
    // refused close must not end the loop behind its back.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A click that activates the window also starts a drag.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Exception(std::string("Nie można otworzyć okna: brak ekranu (") + SDL_GetError() + ")");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!ShowsWindows(driver)) {
        const std::string name = driver ? driver : "";
        SDL_Quit();
        throw Exception("Nie można otworzyć okna: brak ekranu (sterownik \"" + name + "\" nie pokazuje okien)");
    }
    started_ = true;
}

void TApplication::Run()
{
    if (mainForm_)
        mainForm_->Show();
    while (!terminated_)
        HandleMessage(-1);
}

void TApplication::ProcessMessages()
{
    // Everything queued now, events pushed by the program included: a
    // polling loop would stop at the end of one pump cycle.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
        Dispatch(&event);
    Guarded([] { TimerList::Instance().FireDue(); });
}

bool TApplication::HandleMessage(int timeoutMs)
{
    SDL_Event event;
    const bool received = SDL_WaitEventTimeout(&event, MillisecondsToNextTimer(timeoutMs)) == 1;
    if (received)
        Dispatch(&event);
    const auto next = TimerList::Instance().NextDeadline();
    const bool timerDue = next && *next <= TTimer::Clock::now();
    if (timerDue)
        Guarded([] { TimerList::Instance().FireDue(); });
    return received || timerDue;
}

void TApplication::PostQuitMessage(int)
{
    TraceStep("PostQuitMessage");
    terminated_ = true;
}

void TApplication::ShowException(const std::exception& e) { ShowErrorBox(e.what(), Title); }

void TApplication::Finalize()
{
    DestroyComponents();
    mainForm_ = nullptr;
    if (started_)
        SDL_Quit();
    started_ = false;
}

void TApplication::ForgetForm(TForm* form)
{
    if (mainForm_ == form)
        mainForm_ = nullptr;
}

void TApplication::Adopt(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::Dispatch(const void* event)
{
    const auto& sdlEvent = *static_cast<const SDL_Event*>(event);
    if (sdlEvent.type == SDL_QUIT)
        Terminate();
    else
        Guarded([&sdlEvent] { DispatchEvent(sdlEvent); });
}

void TApplication::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowException(Exception(""));
    }
}

}  // namespace orvex
