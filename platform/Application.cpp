// The platform layer: our own small toolkit of forms over SDL2 on X11 (the
// only room that includes SDL). This file runs the application and its
// message loop; the rest of platform/ is listed below by what it does.
//
// Implemented:
//  - One message loop on the calling thread (the GUI thread): it sleeps in
//    SDL until the next event or the next timer deadline, then dispatches.
//  - Messages, translated from SDL events in sdl/EventTranslation.cpp in
//    Win32 numbering and packing: WM_SIZE (restored or maximised, drawable
//    pixels), WM_PAINT (on expose), WM_CLOSE, WM_SYSCOMMAND (SC_MAXIMIZE,
//    SC_RESTORE), WM_KEYDOWN (auto-repeats included; key codes of
//    sdl/KeyMap.cpp: letters, digits, F1 to F12, the keypad, arrows and
//    editing keys, modifiers, the usual punctuation), WM_LBUTTON/RBUTTON/
//    MBUTTONDOWN and UP with the mouse captured while a button is held,
//    WM_MOUSEMOVE, WM_MOUSEWHEEL (in 120ths of a notch, fine wheels
//    included, at the screen position). The MK_ flags and the Shift, Ctrl
//    and Alt state go with each.
//  - The queue (sdl/EventQueue.cpp) keeps only the latest pointer position
//    between two messages, as a classic desktop queue does: a run of moves
//    with the same buttons and nothing else between them comes as one
//    WM_MOUSEMOVE at the last position; exposes come as one WM_PAINT once
//    nothing else waits. Nothing else is merged, and the order of the
//    messages is the order of the events.
//  - Timers (Timer.cpp, TimerList.cpp): ticks on the GUI thread between
//    messages; a late tick fires once.
//  - Forms (Form.cpp, sdl/NativeWindow.cpp): resizable top-level windows
//    placed by their outer size, the window manager's frame included once
//    it tells it; maximise and restore, with or without a window manager;
//    captions in UTF-8; key preview and close handlers.
//  - The GL surface (GlSurface.cpp): an OpenGL context per window from a
//    Win32-style pixel format request, swaps without waiting for the
//    vertical blank.
//  - Modal message boxes (Dialogs.cpp), through a sink that tests replace.
//    Keys and mouse input that reach the program's windows while a box is
//    open are dropped when it closes (sdl/ModalInput.cpp); SIGTERM and
//    SIGINT at an open box close it and end the program, and a box never
//    outlives it (sdl/BoxSignals.cpp).
//  - A lost display ends the program at once with a message and status 1,
//    touching nothing of the dead connection (sdl/DisplayLoss.cpp); an X
//    error while the GL context is made fails that step like any other
//    (sdl/XErrorTrap.cpp).
//  - The primary screen's size (Screen.cpp) in drawable pixels, the units
//    of the positions; high-DPI windows, their positions given in drawable
//    pixels (sdl/PixelScale.cpp).
//
// Not implemented:
//  - Key-up, character and text input messages; IME and dead keys.
//  - Minimise as a message (SC_MINIMIZE is never sent), WM_SIZING (sizes
//    come only once done), focus, activation and mouse-leave messages.
//  - Multiple monitors: Screen is the primary display only.
//  - Touch, pen, gamepads, the clipboard, drag and drop, mouse cursors.
//  - Any thread but the GUI thread: nothing here locks.
//  - Window systems other than X11 and Wayland through SDL; window-manager
//    specifics are tested on X11 only.
#include "Application.h"

#include "Dialogs.h"
#include "Form.h"
#include "TimerList.h"
#include "Trace.h"
#include "sdl/DisplayLoss.h"
#include "sdl/EventQueue.h"
#include "sdl/EventTranslation.h"
#include "sdl/VideoStart.h"

#include <SDL.h>

#include <chrono>
#include <cstring>

namespace orvex {

TApplication Application;

namespace {

bool applicationGone = false;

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

TApplication::~TApplication()
{
    Finalize();
    applicationGone = true;
}

bool ApplicationAlive() { return !applicationGone; }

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
    if (StartVideo() != 0)
        throw Exception(std::string("Nie można otworzyć okna: brak ekranu (") + SDL_GetError() + ")");
    EndOnDisplayLoss(Title);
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
    if (terminated_)
        return;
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
    // A tick due between two messages fires there, as in HandleMessage.
    while (TakeQueuedEvent(event)) {
        Dispatch(&event);
        Guarded([] { TimerList::Instance().FireDue(); });
    }
    Guarded([] { TimerList::Instance().FireDue(); });
}

bool TApplication::HandleMessage(int timeoutMs)
{
    SDL_Event event;
    const bool received = WaitQueuedEvent(event, MillisecondsToNextTimer(timeoutMs));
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
