// The platform layer: our own small toolkit of forms. The shared code here
// (application, form, timer, dialogs, GL surface, screen) reaches the
// window system only through WindowSystem.h; one back-end folder
// implements it (sdl/: X11 and Wayland through SDL2), and only that folder
// includes the window system's headers. Each folder opens with what it
// does and does not do (sdl/WindowSystem.cpp). This file runs the
// application and its message loop; what every back-end gives is listed
// below by what it does.
//
// Implemented:
//  - One message loop on the calling thread (the GUI thread): it sleeps in
//    the window system until the next message or the next timer deadline,
//    then delivers (DeliverMessage); what a handler throws is shown in a
//    box and the loop goes on.
//  - Messages in Win32 numbering and packing: WM_SIZE (restored or
//    maximised, drawable pixels), WM_PAINT, WM_CLOSE, WM_SYSCOMMAND
//    (SC_MAXIMIZE, SC_RESTORE), WM_KEYDOWN (auto-repeats included) and
//    WM_KEYUP with Win32's key data (letters, digits, F1 to F12, the
//    keypad, arrows and editing keys, modifiers, the usual punctuation),
//    WM_CHAR with typed text in UTF-16 code units, WM_SETFOCUS and
//    WM_KILLFOCUS, WM_LBUTTON/RBUTTON/MBUTTONDOWN and UP with the
//    mouse captured while a button is held, WM_MOUSEMOVE, WM_MOUSEWHEEL (in
//    120ths of a notch, fine wheels included, at the screen position). The
//    MK_ flags and the Shift, Ctrl and Alt state go with each; the keys
//    held as the delivered messages tell it (Keyboard.cpp: GetKeyState).
//  - The window system's own window, GL context and raw events for the
//    program's hook (NativeAccess.cpp), which may take an event before
//    it is translated.
//  - The queue keeps only the latest pointer position between two
//    messages, as a classic desktop queue does: a run of moves with the
//    same buttons and nothing else between them comes as one WM_MOUSEMOVE
//    at the last position; exposes come as one WM_PAINT once nothing else
//    waits. Nothing else is merged, and the order of the messages is the
//    order of the events.
//  - A request to end the program from outside it (signals; on Windows
//    console events, log-off and shut-down) ends the loop before any other
//    message, however many wait, and wakes its sleep.
//  - Timers (Timer.cpp, TimerList.cpp): ticks on the GUI thread between
//    messages; a late tick fires once.
//  - Forms (Form.cpp): resizable top-level windows placed by their outer
//    size, the frame included; maximise and restore, with or without a
//    window manager; captions in UTF-8; key preview and close handlers.
//  - The GL surface (GlSurface.cpp): an OpenGL context per window from a
//    Win32-style pixel format request, swaps waiting for as many vertical
//    blanks as the window's swap interval asks (none unless set).
//  - Modal message boxes (Dialogs.cpp), through a sink that tests replace.
//    Keys and mouse input that reach the program's windows while a box is
//    open are dropped; a request to end the program at an open box closes
//    it and ends the program.
//  - The rest of the mouse: the side buttons (WM_XBUTTONDOWN and UP) and
//    the horizontal wheel (WM_MOUSEHWHEEL); files dropped on a window
//    (WM_DROPFILES, paths in UTF-8 and the drop point); the clipboard's
//    text in UTF-8 (Clipboard.cpp); a captured cursor for first-person
//    cameras, its motion as CM_RAWMOUSEMOVE (FormCursorMode.cpp).
//  - OnIdle, VCL's: called by Run when the queue is empty; a handler that
//    leaves done false is called again without a wait, a frame loop.
//  - The primary screen's size (Screen.cpp) in drawable pixels, the units
//    of every position; high-DPI windows.
//
// Not implemented:
//  - IME composition (only its result, as WM_CHAR), WM_SYSCHAR, WM_DEADCHAR.
//  - Minimise as a message (SC_MINIMIZE is never sent), WM_SIZING (sizes
//    come only once done), activation and mouse-leave messages.
//  - Multiple monitors: Screen is the primary display only.
//  - Touch, pen, gamepads, mouse cursors; the clipboard holds text only,
//    and only files are dropped.
//  - Any thread but the GUI thread: nothing here locks.
#include "Application.h"

#include "Dialogs.h"
#include "Form.h"
#include "StandardStreams.h"
#include "TimerList.h"
#include "Trace.h"
#include "WindowSystem.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <utility>

namespace orvex {

TApplication Application;

namespace {

bool applicationGone = false;

// Runs a message or timer handler; what it throws is shown, not passed on.
void Guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        Application.ShowException(e);
    } catch (...) {
        Application.ShowException(Exception(""));
    }
}

void FireDueTimers()
{
    Guarded([] { TimerList::Instance().FireDue(); });
}

// The wait ends at the next timer tick or after limitMs (-1: no limit),
// whichever comes first.
Deadline WaitDeadline(int limitMs)
{
    const Deadline next = TimerList::Instance().NextDeadline();
    if (limitMs < 0)
        return next;
    const auto limit = TTimer::Clock::now() + std::chrono::milliseconds(limitMs);
    return next && *next < limit ? *next : limit;
}

// The user's choice: the kind ORVEX_WINDOW_SYSTEM names, the desktop when
// it is unset or empty.
TWindowSystem SystemFromEnvironment()
{
    const char* named = std::getenv("ORVEX_WINDOW_SYSTEM");
    const std::string_view name = named ? named : "";
    if (name.empty() || name == "desktop")
        return TWindowSystem::Desktop;
    if (name == "headless")
        return TWindowSystem::Headless;
    throw Exception("ORVEX_WINDOW_SYSTEM=" + std::string(name) +
                    " names no window system (desktop or headless)");
}

void StartSystem(TWindowSystem system, const std::string& title)
{
    std::string reason;
    if (!SelectWindowSystem(system, reason))
        throw Exception("Cannot start the window system: " + reason);
    if (StartWindowSystem(title, reason))
        return;
    if (system == TWindowSystem::Headless)
        throw Exception("Cannot draw offscreen: " + reason);
    throw Exception("Cannot open a window: no display (" + reason + ")");
}

}  // namespace

LRESULT DeliverMessage(HWND window, unsigned msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    Guarded([&] { result = window->form->Perform(msg, wParam, lParam); });
    return result;
}

void DeliverQuit() { Application.Terminate(); }

bool OfferNativeEvent(void* event)
{
    bool taken = false;
    Guarded([&] { taken = NativeEventFilterTakes(event); });
    return taken;
}

TApplication::TApplication() : TComponent(nullptr) { OpenClosedStandardStreams(); }

TApplication::~TApplication()
{
    // An exit during Finalize (from a form's teardown, or a library's
    // handler inside it): the forms not freed yet are left to the ending
    // process, not freed a second way around the teardown under way.
    if (finalizing_)
        AbandonComponents();
    Finalize();
    applicationGone = true;
}

bool ApplicationAlive() { return !applicationGone; }

void TApplication::Initialize()
{
    terminated_ = false;
    if (started_)
        return;
    StartSystem(chosen_ ? chosenSystem_ : SystemFromEnvironment(), Title);
    started_ = true;
}

void TApplication::Run()
{
    if (terminated_)
        return;
    if (mainForm_)
        mainForm_->Show();
    while (!terminated_) {
        if (!OnIdle) {
            HandleMessage(-1);
            continue;
        }
        // One message at a time, as VCL's loop goes: OnIdle only once the
        // queue is empty.
        if (!HandleMessage(0) && Idle() && !terminated_)
            HandleMessage(-1);
    }
}

bool TApplication::Idle()
{
    bool done = true;
    bool threw = true;
    Guarded([&] {
        OnIdle(this, done);
        threw = false;
    });
    // A handler that keeps throwing would show box after box.
    return done || threw;
}

void TApplication::ProcessMessages()
{
    // Everything queued now, messages posted by the program included: a
    // polling loop would stop at the end of one pump cycle.
    GatherNativeMessages();
    // A tick due between two messages fires there, as in HandleMessage.
    while (DeliverQueuedMessage())
        FireDueTimers();
    FireDueTimers();
}

bool TApplication::HandleMessage(int timeoutMs)
{
    const bool received = WaitAndDeliverMessage(WaitDeadline(timeoutMs));
    const auto next = TimerList::Instance().NextDeadline();
    const bool timerDue = next && *next <= TTimer::Clock::now();
    if (timerDue)
        FireDueTimers();
    return received || timerDue;
}

bool TApplication::InputWaiting() const { return started_ && orvex::InputWaiting(); }

void TApplication::PostQuitMessage(int)
{
    TraceStep("PostQuitMessage");
    terminated_ = true;
    PostNativeQuit();
}

void TApplication::ShowException(const std::exception& e) { ShowErrorBox(e.what(), Title); }

void TApplication::Finalize()
{
    // Once, whoever calls it: an exit handler (~TApplication) that runs
    // while teardown is under way, because a library called exit() from
    // inside it, finds it running and leaves it alone.
    if (finalizing_)
        return;
    finalizing_ = true;
    if (started_)
        BeginWindowSystemStop();
    DestroyComponents();
    mainForm_ = nullptr;
    if (std::exchange(started_, false)) {
        TraceStep("StopWindowSystem");
        StopWindowSystem();
    }
    finalizing_ = false;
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

}  // namespace orvex
