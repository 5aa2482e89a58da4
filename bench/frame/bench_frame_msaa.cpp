// The demo's frame with 4 samples, drawn by a form that asks for them,
// beside the same GL calls drawn bare into a 4-sample framebuffer object
// of their own and swapped through SDL2 (MultisampledFrame.h).
#include "MultisampledFrame.h"

#include <SDL.h>

#include <cstdlib>

namespace {

// A multisampled frame takes some 6 ms on llvmpipe: a round of 0.1 s holds
// enough of them that one frame's stall does not decide its ratio.
constexpr int kRounds = 151;
constexpr double kRoundSeconds = 0.1;

void* SdlGlProcAddress(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

int main()
{
    // As bench_frame: llvmpipe draws on the calling thread, where the
    // frame's CPU time is steady under the machine's load.
    setenv("LP_NUM_THREADS", "0", 0);
    Application.Initialize();
    const int status = MeasureMultisampledFrame(
        "", SdlGlProcAddress,
        [] {
            SDL_Window* window = SDL_GL_GetCurrentWindow();
            return [window] { SDL_GL_SwapWindow(window); };
        },
        kRounds, kRoundSeconds);
    Application.Finalize();
    return status;
}
