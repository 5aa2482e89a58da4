/*
 * Sends pointer motion and left-button events through XTEST on a connection opened with the object
 * and closed with it. Check Open first: the calls that send or sync use the display as it is.
 */
#include "PointerInput.h"

#include "sdl/NativeWindow.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

// A connection of the sender's own.
struct PointerInput::System {
    Display* display = nullptr;
};

PointerInput::PointerInput() : system_(new System{XOpenDisplay(nullptr)}) {}

PointerInput::~PointerInput()
{
    if (system_->display)
        XCloseDisplay(system_->display);
    delete system_;
}

bool PointerInput::Open() const { return system_->display != nullptr; }

void PointerInput::MoveTo(int x, int y)
{
    // Screen -1 means the one the pointer is on; flushing keeps the request from waiting in Xlib's
    // buffer.
    XTestFakeMotionEvent(system_->display, -1, x, y, CurrentTime);
    XFlush(system_->display);
}

void PointerInput::Left(bool down)
{
    XTestFakeButtonEvent(system_->display, 1, down ? True : False, CurrentTime);
    XFlush(system_->display);
}

void PointerInput::Sync() { XSync(system_->display, False); }

void ClientOrigin(BenchForm& form, int& x, int& y) { SDL_GetWindowPosition(orvex::sdl::SdlWindowOf(form.Handle()), &x, &y); }
