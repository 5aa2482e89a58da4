// The SDL back-end's side of the test support: SDL events pushed through
// the real event translation, and what SDL tells of its queue and window.
#include "GlTestSupport.h"

#include "sdl/NativeWindow.h"

#include <SDL.h>

using orvex::sdl::SdlWindowOf;

namespace {

// SDL copies the event into its queue, so the address of this local parameter need not outlive the
// call.
void Push(SDL_Event event) { SDL_PushEvent(&event); }

// SDL events name their window by id, not by pointer.
Uint32 FormWindowId(TForm& form) { return SDL_GetWindowID(SdlWindowOf(form.Handle())); }

}  // namespace

void PushKey(TForm& form, int sdlKeycode, unsigned sdlMod, bool repeat)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = FormWindowId(form);
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.sym = sdlKeycode;
    // The scancode follows from the keycode under the current keyboard layout.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKeycode);
    // A pushed event leaves SDL's own keyboard state alone, so the modifiers are seen only in this
    // field.
    event.key.keysym.mod = static_cast<Uint16>(sdlMod);
    Push(event);
}

void PushButton(TForm& form, int sdlButton, bool down, int x, int y)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = FormWindowId(form);
    event.button.button = static_cast<Uint8>(sdlButton);
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Each press counts as a single click, however quickly two follow each other.
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    Push(event);
}

void PushMotion(TForm& form, unsigned sdlButtonMask, int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = FormWindowId(form);
    // A mask of SDL_BUTTON bits, not a button number: the right button is number 3 but mask 4. The
    // relative motion stays zero.
    event.motion.state = sdlButtonMask;
    event.motion.x = x;
    event.motion.y = y;
    Push(event);
}

void PushWheel(TForm& form, float preciseY, bool flipped)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = FormWindowId(form);
    // The whole steps are cut towards zero: 0.5 gives y 0 and -1.5 gives -1, while preciseY keeps
    // the fraction.
    event.wheel.y = static_cast<Sint32>(preciseY);
    event.wheel.preciseY = preciseY;
    // Flipping only marks the direction; the sign of the amounts stays as the caller gave it.
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    Push(event);
}

void PushWindowEvent(TForm& form, int sdlWindowEvent, int data1, int data2)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = FormWindowId(form);
    event.window.event = static_cast<Uint8>(sdlWindowEvent);
    event.window.data1 = data1;
    event.window.data2 = data2;
    Push(event);
}

bool DrawsOffscreen() { return false; }

bool AnyContextCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

std::string NativeCaption(TForm& form) { return SDL_GetWindowTitle(SdlWindowOf(form.Handle())); }

void PushExpose(TForm& form) { PushWindowEvent(form, SDL_WINDOWEVENT_EXPOSED); }

void PushCloseRequest(TForm& form) { PushWindowEvent(form, SDL_WINDOWEVENT_CLOSE); }

bool NativeEventsWaiting()
{
    // SDL_HasEvents looks only at SDL's own queue, so what the window system holds is gathered
    // into it first. Neither call removes an event.
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

DrawableSize CurrentDrawableSize()
{
    DrawableSize size;
    // Counted in pixels, which on a high-DPI display can exceed the window's size in screen
    // coordinates.
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &size.width, &size.height);
    return size;
}
