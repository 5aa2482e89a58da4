// The cost of one demo frame drawn by the framework beside the same GL
// calls issued straight, with no form around them; and of a line of text
// in the frame's overlay beside the same frame without it.
#include "BareFrame.h"
#include "BenchRow.h"
#include "Unit1.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The demo form, with a line of text over its scene when asked.
class TextDemo : public TForm1 {
public:
    using TForm1::TForm1;
    void DrawOverlay() override
    {
        if (withText)
            DrawTextLine(6, 6, "Klatka: 0.84 ms, 100 klatek/s — zażółć gęślą jaźń", 0x00FFFFFF);
    }
    bool withText = false;
};

std::unique_ptr<TextDemo> demo;

// The calls of one demo frame, written out by hand, and the swap.
void BareFrame(SDL_Window* window, const GLuint* ids)
{
    BareFrameCalls(ids);
    SDL_GL_SwapWindow(window);
}

// Both sides end with glFinish, so that each frame's work is counted in
// its own iteration.
void FrameworkFrame(benchmark::State& state)
{
    demo->withText = false;
    for (auto _ : state) {
        demo->RenderFrame();
        glFinish();
    }
}

void FrameWithText(benchmark::State& state)
{
    demo->withText = true;
    for (auto _ : state) {
        demo->RenderFrame();
        glFinish();
    }
    demo->withText = false;
}

void BareCalls(benchmark::State& state)
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    for (auto _ : state) {
        BareFrame(window, demo->GLIds);
        glFinish();
    }
}

// Keeps each run's time per iteration for the comparison printed at the end.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

}  // namespace

BENCHMARK(FrameworkFrame)->Unit(benchmark::kMicrosecond)->Repetitions(15)->MinTime(0.2);
BENCHMARK(BareCalls)->Unit(benchmark::kMicrosecond)->Repetitions(15)->MinTime(0.2);
BENCHMARK(FrameWithText)->Unit(benchmark::kMicrosecond)->Repetitions(15)->MinTime(0.2);

int main(int argc, char** argv)
{
    // The two sides take turns, so that a change of the machine's load
    // falls on both alike.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Application.Initialize();
    demo = StartDemoAtBareView<TextDemo>();
    std::printf("window %d x %d\n", demo->ClientWidth(), demo->ClientHeight());
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double framework = reporter.medians["FrameworkFrame"];
    const double bare = reporter.medians["BareCalls"];
    if (framework > 0 && bare > 0) {
        std::printf("\n%-22s %14s %14s %10s\n", "one demo frame", "framework us", "bare GL us", "ratio");
        std::printf("%-22s %14.1f %14.1f %10.4f\n", "870x500, median of 15", framework, bare, framework / bare);
        PrintBenchRow("one demo frame 870x500 (median of 15)", framework, "the same GL calls, bare", bare, "us");
    }
    const double withText = reporter.medians["FrameWithText"];
    if (framework > 0 && withText > 0) {
        std::printf("%-22s %14.1f %14.1f %10.4f\n", "with a line of text", withText, framework, withText / framework);
        PrintBenchRow("demo frame with a line of text in the overlay", withText, "the same frame without it", framework,
                      "us");
    }
    demo.reset();
    Application.Finalize();
    return 0;
}
