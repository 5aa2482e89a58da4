// Under Windows (wine here): the cost of one demo frame, textured, drawn by
// the framework beside the same GL calls issued straight to WGL, with no
// form around them, in the same window and context. CPU time of the
// process a frame, in rounds that take turns (FrameRounds.h); wine's clock
// of it moves in steps of 10 ms, so its rounds are longer than Linux's.
// Before the demo's header, which brings the framework's own HWND and HDC
// into the global namespace.
#include <windows.h>

#include "BareFrame.h"
#include "BenchRow.h"
#include "FrameRounds.h"
#include "Unit1.h"

#include <cstdio>

namespace {

constexpr int kRounds = 41;
constexpr double kRoundSeconds = 0.4;

}  // namespace

int main()
{
    Application.Initialize();
    auto demo = StartDemoAtBareView();
    std::printf("window %d x %d, textured\n", demo->ClientWidth(), demo->ClientHeight());

    // Each frame ends with glFinish, so that its work is counted in its own
    // round.
    const ::HDC dc = wglGetCurrentDC();
    const FrameRounds frame = MeasureFramesInTurn(
        [&] {
            demo->RenderFrame();
            glFinish();
        },
        [&] {
            BareFrameCalls(demo->GLIds);
            SwapBuffers(dc);
            glFinish();
        },
        kRounds, kRoundSeconds);
    PrintFrameRoundsRow("Windows (wine): one demo frame, textured (median of 41 rounds; aim <= 1.05)", frame,
                        "the same GL calls, bare WGL");
    demo.reset();
    Application.Finalize();
    return 0;
}
