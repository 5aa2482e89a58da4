// The demo's frame drawn by a form that asks for 4 samples, which the
// framework draws into a multisampled framebuffer object and resolves
// into the window, beside the same GL calls drawn bare into a 4-sample
// framebuffer of their own and resolved so, in the same window and
// context; CPU time of the process a frame, in rounds that take turns
// (FrameRounds.h). Shared by the SDL2 and the WGL program, which give
// their window system's loader and swap.
#pragma once

#include "BareFrame.h"
#include "BareMultisampleTarget.h"
#include "FrameRounds.h"
#include "Unit1.h"

#include <cstdio>
#include <string>

constexpr int kFrameSamples = 4;

// The demo form, unchanged but for the samples of its request; it reads
// back what its first frame after a probe is drawn into.
class MultisampledDemo : public TForm1 {
public:
    using TForm1::TForm1;
    TGlRequest GlRequest() const override;
    void DrawScene() override;

    bool probe = false;
    DrawnSamples drawn;
};

// Why the form's frame or the bare one is not drawn with kFrameSamples
// into a framebuffer object, each drawn once to read it back; empty when
// both are, so that the row compares like with like.
std::string SamplesShortfall(MultisampledDemo& demo, BareMultisampleTarget& bare);

// The form's frame, ended with glFinish so that its work is counted in its
// own round.
void MultisampledFrameworkFrame(MultisampledDemo& demo);
// The bare frame into its framebuffer, resolved into the window's back
// buffer; the caller swaps and finishes.
void MultisampledBareFrame(BareMultisampleTarget& bare, const GLuint* ids);

// Shows the form, makes the bare framebuffer of its client size, and
// prints the row "PREFIX4x multisampled frame ..." when both draw the
// samples; else the reason, on stderr. swapOfShownWindow, called once the
// form is shown, gives the bare side's swap of the form's window.
// Returns the program's exit status.
template <typename SwapOfShownWindow>
int MeasureMultisampledFrame(const std::string& prefix, GlProcLoader load, SwapOfShownWindow swapOfShownWindow,
                             int rounds, double roundSeconds)
{
    auto demo = StartDemoAtBareView<MultisampledDemo>();
    std::printf("window %d x %d, textured, %d samples\n", demo->ClientWidth(), demo->ClientHeight(), kFrameSamples);
    const auto swap = swapOfShownWindow();
    BareMultisampleTarget bare(load, kFrameSamples, demo->ClientWidth(), demo->ClientHeight());
    const std::string shortfall = SamplesShortfall(*demo, bare);
    if (!shortfall.empty()) {
        std::fprintf(stderr, "no row for the multisampled frame: %s\n", shortfall.c_str());
        return 1;
    }
    const FrameRounds frame = MeasureFramesInTurn([&] { MultisampledFrameworkFrame(*demo); },
                                                  [&] {
                                                      MultisampledBareFrame(bare, demo->GLIds);
                                                      swap();
                                                      glFinish();
                                                  },
                                                  rounds, roundSeconds);
    const std::string name = prefix + "4x multisampled demo frame, textured (median of " + std::to_string(rounds) +
                             " rounds; aim <= 1.05)";
    PrintFrameRoundsRow(name.c_str(), frame, "the same GL calls into a bare 4-sample FBO");
    return 0;
}
