// The frame loop's rate and the quiet loop's processor time. Frames a
// second of the demo drawn from Application.OnIdle beside a bare SDL2 loop
// drawing the same GL calls with the same swap interval (at 1 only where
// the display gives swap control); and the CPU time a shown form takes
// with OnIdle unset and nothing happening, beside SDL_WaitEvent's.
#include "BareFrame.h"
#include "BenchRow.h"
#include "FrameLoopRounds.h"
#include "GlSurface.h"
#include "IdleCpu.h"
#include "Unit1.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kFrameRounds = 61;
constexpr double kFrameRoundSeconds = 0.25;
// At the display's rate a round holds few frames: longer rounds, fewer.
constexpr int kVsyncRounds = 15;
constexpr double kVsyncRoundSeconds = 1.0;
constexpr int kIdleRounds = 6;
constexpr double kIdleRoundSeconds = 1.5;

std::string RoundsText(int rounds, double seconds)
{
    char text[64];
    std::snprintf(text, sizeof text, "median of %d rounds of %.2g s", rounds, seconds);
    return text;
}

// True when the form's context now swaps with the interval asked for.
bool SwapIntervalTaken(TForm1& demo, int interval)
{
    demo.SetVSync(interval == 1);
    return GetSwapInterval(demo.DeviceContext) == interval && SDL_GL_GetSwapInterval() == interval;
}

void PrintFrameLoopRow(TForm1& demo, SDL_Window* window, int interval, int rounds, double seconds,
                       const std::string& note)
{
    const FrameRounds figures = MeasureFrameLoopsInTurn(demo, window, rounds, seconds);
    const std::string name = "frame loop, OnIdle done=false, swap interval " + std::to_string(interval) + " (" +
                             RoundsText(rounds, seconds) + "; aim >= 0.98" + note + ")";
    PrintBenchRow(name.c_str(), Median(figures.ours), "a bare SDL2 loop, the same frame", Median(figures.bare),
                  "frames a second", FrameRoundsSpread(figures));
}

std::string IdleSpread(const IdleRounds& figures)
{
    const auto range = [](const std::vector<double>& values) {
        char text[48];
        std::snprintf(text, sizeof text, "%.3g-%.3g %%", Percentile(values, 0.0), Percentile(values, 1.0));
        return std::string(text);
    };
    return "rounds ours " + range(figures.ours) + ", bare " + range(figures.bare);
}

}  // namespace

int main()
{
    // Drawn on the calling thread, Mesa's software rasterizer does the
    // frame's work without waking threads of its own, whose scheduling on
    // a loaded machine moves the rate on both sides alike by more than the
    // few percent measured. A setting of the caller's stands.
    setenv("LP_NUM_THREADS", "0", 0);
    Application.Initialize();
    std::unique_ptr<TForm1> demo = StartDemoAtBareView<TForm1>();
    std::printf("window %d x %d, textured\n", demo->ClientWidth(), demo->ClientHeight());
    SDL_Window* window = SDL_GL_GetCurrentWindow();

    const bool vsync = SwapIntervalTaken(*demo, 1);
    if (!SwapIntervalTaken(*demo, 0)) {
        std::fprintf(stderr, "the context keeps a swap interval other than 0\n");
        return 1;
    }
    const std::string vsyncNote = vsync ? "" : "; interval 1 not measured: this display gives no swap control";
    if (!vsync)
        std::printf("swap interval 1 skipped: this display gives no swap control\n");
    PrintFrameLoopRow(*demo, window, 0, kFrameRounds, kFrameRoundSeconds, vsyncNote);
    if (vsync && SwapIntervalTaken(*demo, 1))
        PrintFrameLoopRow(*demo, window, 1, kVsyncRounds, kVsyncRoundSeconds, "");
    SwapIntervalTaken(*demo, 0);

    const IdleRounds idle = MeasureIdleInTurn(kIdleRounds, kIdleRoundSeconds);
    const std::string name = "idle CPU, form shown, OnIdle unset, nothing happening (" +
                             RoundsText(kIdleRounds, kIdleRoundSeconds) + "; aim 0)";
    PrintBenchRow(name.c_str(), Median(idle.ours), "a bare SDL_WaitEvent loop", Median(idle.bare),
                  "% CPU of wall time", IdleSpread(idle));
    demo.reset();
    Application.Finalize();
    return 0;
}
