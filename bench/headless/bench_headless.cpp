// The headless window system against a window of the display the bench
// runs on (Xvfb under `make bench`), in one process that starts each in
// turn: one demo frame drawn offscreen against the same frame in the
// window, and the start-up to the first frame (Initialize, the form made
// and shown, its first frame drawn) of each.
#include "BareFrame.h"
#include "BenchRow.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 9;
constexpr int kFrames = 200;

double Microseconds(Clock::duration time) { return std::chrono::duration<double, std::micro>(time).count(); }

struct Figures {
    std::vector<double> startup;  // us
    std::vector<double> frame;    // us, a frame's mean over kFrames
};

// One round on the system: started, the demo made and drawn once, then
// kFrames frames each finished by the GL, then everything stopped again.
void Round(TWindowSystem system, Figures& figures)
{
    const auto start = Clock::now();
    Application.UseWindowSystem(system);
    Application.Initialize();
    auto demo = StartDemoAtBareView();
    demo->RenderFrame();
    glFinish();
    figures.startup.push_back(Microseconds(Clock::now() - start));
    const auto framesStart = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame)
        demo->RenderFrame();
    glFinish();
    figures.frame.push_back(Microseconds(Clock::now() - framesStart) / kFrames);
    demo.reset();
    Application.Finalize();
}

}  // namespace

int main()
{
    Figures headless;
    Figures window;
    // The two take turns, so that a change of the machine's load falls on both.
    for (int round = 0; round < kRounds; ++round) {
        Round(TWindowSystem::Headless, headless);
        Round(TWindowSystem::Desktop, window);
    }
    std::printf("%-34s %12s %12s\n", "median of 9", "headless", "window");
    std::printf("%-34s %12.1f %12.1f\n", "one demo frame 870x500, us", Median(headless.frame), Median(window.frame));
    std::printf("%-34s %12.1f %12.1f\n", "start-up to the first frame, us", Median(headless.startup),
                Median(window.startup));
    PrintBenchRow("one demo frame 870x500, headless (median of 9)", Median(headless.frame),
                  "the same frame in an X window", Median(window.frame), "us");
    PrintBenchRow("start-up to the first frame, headless (median of 9)", Median(headless.startup),
                  "the same under X", Median(window.startup), "us");
    return 0;
}
