// The message loop's sleep. SDL_WaitEventTimeout wakes only for what SDL
// reads itself (and wakes itself with an X event sent to one of the
// program's windows, which may be destroyed by the time the server reads
// it): the loop sleeps here instead, in poll on the X connection and on
// the end signals' pipe.
#pragma once

namespace orvex::sdl {

// Returns once the window system's connection has something to read, a
// request to end the program came, or timeoutMs passed (-1: no limit);
// also earlier now and then, so the caller checks what it waits for
// again. SDL's queue has been pumped just before: nothing waits in it.
void WaitForInput(int timeoutMs);

}  // namespace orvex::sdl
