// The mouse side by side: how many drag moves a second the demo form
// handles (each draws a whole frame), the tick rate its free rotation
// reaches through the real message loop, and the lag from the last of a
// burst of pointer moves through the X server to the frame showing it.
#include "BenchForm.h"
#include "BurstLag.h"

#include <cstdio>

namespace {

using Clock = BenchForm::Clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Left-drag moves sent straight to the window procedure, as the platform
// does for each pointer event.
double DragMovesPerSecond(BenchForm& form, int moves)
{
    form.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(400, 250));
    for (int i = 0; i < 50; ++i)
        form.Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(400 + i % 2, 250));
    const auto start = Clock::now();
    for (int i = 0; i < moves; ++i)
        form.Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(static_cast<unsigned>(300 + i % 200), 250));
    glFinish();
    const double rate = moves / Seconds(start);
    form.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(0, 0));
    form.Perform(WM_LBUTTONUP);
    return rate;
}

// The demo's own steady spin, for the given time, ticks counted.
double FreeRotationTicksPerSecond(BenchForm& form, double seconds)
{
    long ticks = 0;
    const auto step = form.RotationTimer->OnTimer;
    form.RotationTimer->OnTimer = [&ticks, step](TObject* sender) {
        ++ticks;
        step(sender);
    };
    form.StartFreeRotation(-10, 1, 0);
    const auto start = Clock::now();
    while (Seconds(start) < seconds)
        Application.HandleMessage(100);
    const double rate = ticks / Seconds(start);
    form.RotationTimer->SetEnabled(false);
    form.RotationTimer->OnTimer = step;
    return rate;
}

}  // namespace

int main()
{
    Application.Initialize();
    auto form = StartBenchForm(ORVEX_TEXTURE_FOLDER);
    std::printf("demo form %d x %d, textures %s\n", form->ClientWidth(), form->ClientHeight(),
                form->GLIds[0] && glIsTexture(form->GLIds[0]) ? "loaded" : "missing");

    const double moves = DragMovesPerSecond(*form, 2000);
    const double ticks = FreeRotationTicksPerSecond(*form, 3.0);
    const BurstResult burst = MeasureBurstLag(*form, 1000);

    std::printf("\n%-34s %-34s %-40s\n", "drag moves handled (frame each)", "free-rotation ticks (10 ms timer)",
                "lag, last of 1000 X moves -> its frame");
    char lag[96] = "not measured (xdotool or pointer failed)";
    if (burst.ok)
        std::snprintf(lag, sizeof lag, "%.1f ms (%d queued at last send, sent in %.2f s)", burst.lagMs,
                      burst.queuedAtLastSend, burst.sendSeconds);
    char movesText[40];
    char ticksText[40];
    std::snprintf(movesText, sizeof movesText, "%.0f /s (%.2f ms each)", moves, 1000.0 / moves);
    std::snprintf(ticksText, sizeof ticksText, "%.1f /s (aim 100)", ticks);
    std::printf("%-34s %-34s %-40s\n", movesText, ticksText, lag);

    form.reset();
    Application.Finalize();
    return burst.ok ? 0 : 1;
}
