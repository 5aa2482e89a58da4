// The cost of one demo frame, textured, drawn by the framework beside the
// same GL calls issued straight, with no form around them; and of a line
// of text in the frame's overlay beside the same frame without it. CPU
// time of the process a frame, in rounds that take turns (FrameRounds.h).
#include "BareFrame.h"
#include "BenchRow.h"
#include "FrameRounds.h"
#include "Unit1.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kRounds = 201;
constexpr double kRoundSeconds = 0.025;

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

// Every frame ends with glFinish, so that its work is counted in its own
// round.
void FrameworkFrame(TextDemo& demo, bool withText)
{
    demo.withText = withText;
    demo.RenderFrame();
    glFinish();
}

// The calls of one demo frame, written out by hand, and the swap.
void BareFrame(SDL_Window* window, const GLuint* ids)
{
    BareFrameCalls(ids);
    SDL_GL_SwapWindow(window);
    glFinish();
}

}  // namespace

int main()
{
    // Mesa's software rasterizer hands each frame to threads of its own by
    // default; their waking and waiting is CPU time that moves with the
    // machine's load by more than the few percent measured here, on both
    // sides alike. Drawn on the calling thread the frame's work is the same
    // and its time steady. A setting of the caller's stands.
    setenv("LP_NUM_THREADS", "0", 0);
    Application.Initialize();
    std::unique_ptr<TextDemo> demo = StartDemoAtBareView<TextDemo>();
    std::printf("window %d x %d, textured\n", demo->ClientWidth(), demo->ClientHeight());
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const FrameRounds frame = MeasureFramesInTurn([&] { FrameworkFrame(*demo, false); },
                                                  [&] { BareFrame(window, demo->GLIds); }, kRounds, kRoundSeconds);
    const std::string rounds = " (median of " + std::to_string(kRounds) + " rounds";
    PrintFrameRoundsRow(("one demo frame 870x500, textured" + rounds + "; aim <= 1.02)").c_str(), frame,
                        "the same GL calls, bare");
    const FrameRounds text = MeasureFramesInTurn([&] { FrameworkFrame(*demo, true); },
                                                 [&] { FrameworkFrame(*demo, false); }, kRounds, kRoundSeconds);
    PrintFrameRoundsRow(("demo frame with a line of text in the overlay" + rounds + ")").c_str(), text,
                        "the same frame without it");
    demo.reset();
    Application.Finalize();
    return 0;
}
