// The mouse side by side: how many drag moves a second the demo form
// handles (each draws a whole frame), the tick rate its free rotation
// reaches through the real message loop, and a left drag sent through the
// X server at the steady rates real mice send, at the form's own size and
// maximised: how late the frame showing the last move comes; then with
// vsync on, the 1000 Hz drag and the rotation's ticks again.
#include "BenchRow.h"
#include "BenchForm.h"
#include "PacedDrag.h"

#include <cstdio>
#include <string>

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

// The Windows build's rows are told apart in the one table; a paced drag
// there aims at two frames and 2 ms, as the Win32 queue may hold a frame's
// worth of moves before it merges them.
#ifdef _WIN32
const std::string kSystem = "Windows (wine): ";
constexpr const char* kLagAim = "aim (two frames + 2 ms)";
double LagAim(double frameMs) { return 2 * frameMs + 2.0; }
const char* kInputPath = "SendInput";
#else
const std::string kSystem;
constexpr const char* kLagAim = "aim (frame + 1 ms)";
double LagAim(double frameMs) { return frameMs + 1.0; }
const char* kInputPath = "the X server (XTEST)";
#endif

void BenchRow(const std::string& name, double ours, const char* reference, double value, const char* unit)
{
    PrintBenchRow((kSystem + name).c_str(), ours, reference, value, unit);
}

// Lets the window system's answers to a size change arrive.
void Settle()
{
    for (int i = 0; i < 25; ++i)
        Application.HandleMessage(20);
}

const char* kTableHead = "%-9s %-17s %10s %10s %8s %8s %8s %11s %9s %13s %10s\n";
const char* kTableRow = "%-9s %-17s %10ld %10ld %8ld %8ld %8ld %11s %9.2f %13s %10s\n";

void PrintHead()
{
    std::printf("\npaced left drag through %s, 2 s a case\n", kInputPath);
    std::printf(kTableHead, "rate", "client", "sent", "delivered", "frames", "after", "replaced", "lag ms",
                "frame ms", "past-frame ms", "last pose");
}

std::string Ms(const PacedDragResult& r, double ms)
{
    char text[32];
    std::snprintf(text, sizeof text, r.shown ? "%.2f" : ">%.0f", ms);
    return text;
}

void PrintCase(int rate, const std::string& size, const PacedDragResult& r, bool vsync = false)
{
    const std::string rateText = std::to_string(rate) + " Hz";
    const std::string client = vsync ? size + " vsync" : size;
    std::printf(kTableRow, rateText.c_str(), client.c_str(), r.movesSent, r.movesDelivered, r.framesDrawn,
                r.framesAfterLastMove, r.framesForReplacedMoves, Ms(r, r.lagMs).c_str(), r.frameMs,
                Ms(r, r.lagPastFrameMs).c_str(), r.lastPoseExact ? "exact" : "off");
    const std::string name = "paced drag " + rateText + " " + size + (vsync ? " vsync " : " ");
    // With vsync each swap waits for the vertical blank as well: two
    // frames and 2 ms on every system.
    const double aim = vsync ? 2 * r.frameMs + 2.0 : LagAim(r.frameMs);
    const char* aimText = vsync ? "aim (two frames + 2 ms)" : kLagAim;
    BenchRow(name + "lag", r.lagMs, aimText, aim, "ms");
    BenchRow(name + "lag past the frame in progress", r.lagPastFrameMs, aimText, aim, "ms");
    BenchRow(name + "moves sent", static_cast<double>(r.movesSent), "-", 0, "moves");
    BenchRow(name + "moves delivered", static_cast<double>(r.movesDelivered), "-", 0, "moves");
    BenchRow(name + "frames drawn", static_cast<double>(r.framesDrawn), "-", 0, "frames");
    BenchRow(name + "frames for replaced moves", static_cast<double>(r.framesForReplacedMoves), "aim", 0, "frames");
    BenchRow(name + "last pose off", r.lastPoseExact ? 0 : 1, "aim", 0, "cases");
}

bool RunPacedDrags(BenchForm& form)
{
    bool allShown = true;
    for (const int rate : {125, 1000, 8000}) {
        const std::string size = std::to_string(form.ClientWidth()) + "x" + std::to_string(form.ClientHeight());
        const PacedDragResult result = MeasurePacedDrag(form, rate, 2.0);
        if (!result.pressed) {
            std::printf("%d Hz %s: not measured (the press did not reach the window)\n", rate, size.c_str());
            return false;
        }
        PrintCase(rate, size, result);
        allShown = allShown && result.shown;
    }
    return allShown;
}

// The 1000 Hz drag and the rotation's ticks with each swap waiting for
// the vertical blank, where the driver has swap control; where it has
// none (Xvfb's software GLX) the table says so, and the figures are those
// of swaps that do not wait.
bool RunWithVSync(BenchForm& form, double ticksWithout)
{
    form.SetVSync(true);
    const bool taken = GetSwapInterval(form.DeviceContext) == 1;
    std::printf("\nwith vsync on (%s)\n", taken ? "the driver waits for the vertical blank"
                                                : "the driver has no swap control: swaps do not wait");
    BenchRow("vsync taken by the driver", taken ? 1 : 0, "-", 0, "yes");
    const double ticks = FreeRotationTicksPerSecond(form, 3.0);
    std::printf("free-rotation ticks %.1f /s (%.1f without vsync)\n", ticks, ticksWithout);
    BenchRow("free-rotation ticks a second with vsync (higher is better)", ticks, "without vsync", ticksWithout,
             "ticks/s");
    PrintHead();
    const std::string size = std::to_string(form.ClientWidth()) + "x" + std::to_string(form.ClientHeight());
    const PacedDragResult result = MeasurePacedDrag(form, 1000, 2.0);
    form.SetVSync(false);
    if (!result.pressed) {
        std::printf("1000 Hz %s vsync: not measured (the press did not reach the window)\n", size.c_str());
        return false;
    }
    PrintCase(1000, size, result, true);
    return result.shown;
}

}  // namespace

int main()
{
    // Each line as it is written, for a run that is watched or cut short.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Application.Initialize();
    auto form = StartBenchForm(ORVEX_TEXTURE_FOLDER);
    std::printf("demo form %d x %d, textures %s\n", form->ClientWidth(), form->ClientHeight(),
                form->GLIds[0] && glIsTexture(form->GLIds[0]) ? "loaded" : "missing");

    const double moves = DragMovesPerSecond(*form, 2000);
    const double ticks = FreeRotationTicksPerSecond(*form, 3.0);
    std::printf("\n%-34s %-34s\n", "drag moves handled (frame each)", "free-rotation ticks (10 ms timer)");
    char movesText[40];
    char ticksText[40];
    std::snprintf(movesText, sizeof movesText, "%.0f /s (%.2f ms each)", moves, 1000.0 / moves);
    std::snprintf(ticksText, sizeof ticksText, "%.1f /s (aim 100)", ticks);
    std::printf("%-34s %-34s\n", movesText, ticksText);
    BenchRow("drag moves handled a second (higher is better)", moves, "-", 0, "moves/s");
    BenchRow("free-rotation ticks a second (higher is better)", ticks, "aim", 100, "ticks/s");

    PrintHead();
    bool shown = RunPacedDrags(*form);
    // Enter maximises the form, as the user does.
    form->ToggleFullScreen();
    Settle();
    shown = RunPacedDrags(*form) && shown;
    form->ToggleFullScreen();
    Settle();
    shown = RunWithVSync(*form, ticks) && shown;

    form.reset();
    Application.Finalize();
    return shown ? 0 : 1;
}
