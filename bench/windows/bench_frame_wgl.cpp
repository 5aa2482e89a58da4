// Under Windows (wine here): the cost of one demo frame drawn by the
// framework beside the same GL calls issued straight to WGL, with no form
// around them, in the same window and context. The two take turns, 15
// times, so that a change of the machine's load falls on both alike.
// Before the demo's header, which brings the framework's own HWND and HDC
// into the global namespace.
#include <windows.h>

#include "BareFrame.h"
#include "BenchRow.h"
#include "Unit1.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRepetitions = 15;
constexpr auto kRepetitionTime = std::chrono::milliseconds(200);

// Microseconds a frame, over one repetition; each frame ends with glFinish
// so that its work is counted in its own iteration.
template <typename DrawFrame>
double MicrosecondsPerFrame(DrawFrame draw)
{
    long frames = 0;
    const auto start = Clock::now();
    const auto end = start + kRepetitionTime;
    do {
        draw();
        glFinish();
        ++frames;
    } while (Clock::now() < end);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / frames;
}

}  // namespace

int main()
{
    Application.Initialize();
    auto demo = StartDemoAtBareView();
    std::printf("window %d x %d\n", demo->ClientWidth(), demo->ClientHeight());

    const ::HDC dc = wglGetCurrentDC();
    std::vector<double> framework;
    std::vector<double> bare;
    for (int i = 0; i < kRepetitions; ++i) {
        framework.push_back(MicrosecondsPerFrame([&] { demo->RenderFrame(); }));
        bare.push_back(MicrosecondsPerFrame([&] {
            BareFrameCalls(demo->GLIds);
            SwapBuffers(dc);
        }));
    }
    const double ours = Median(framework);
    const double reference = Median(bare);
    std::printf("%-22s %14s %14s %10s\n", "one demo frame", "framework us", "bare WGL us", "ratio");
    std::printf("%-22s %14.1f %14.1f %10.4f\n", "median of 15", ours, reference, ours / reference);
    PrintBenchRow("Windows (wine): one demo frame (median of 15)", ours, "the same GL calls, bare WGL", reference, "us");
    demo.reset();
    Application.Finalize();
    return 0;
}
