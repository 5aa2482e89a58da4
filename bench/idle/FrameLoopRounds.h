// Frames a second of the demo's frame drawn from Application.OnIdle (done
// left false: the frame loop) beside a bare SDL2 loop that polls SDL's
// events and draws the same GL calls into the same window, with the
// context's swap interval as it is. Rounds of fixed wall time take turns,
// so that a busier stretch of the machine falls on both sides alike.
#pragma once

#include "FrameRounds.h"
#include "Unit1.h"

#include <SDL.h>

// ours and bare hold frames a second, one a round; ratios ours / bare.
FrameRounds MeasureFrameLoopsInTurn(TForm1& demo, SDL_Window* window, int rounds, double roundSeconds);
