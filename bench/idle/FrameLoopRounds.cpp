#include "FrameLoopRounds.h"

#include "BareFrameCalls.h"
#include "RunOnce.h"

#include <chrono>

namespace {

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The frame loop as a program writes it: a frame each time the queue is
// empty, until the round's wall time is spent.
double OnIdleFramesPerSecond(TForm1& demo, double roundSeconds)
{
    long frames = 0;
    const double start = WallSeconds();
    double now = start;
    Application.OnIdle = [&](TObject*, bool& done) {
        demo.RenderFrame();
        ++frames;
        now = WallSeconds();
        if (now - start >= roundSeconds)
            Application.Terminate();
        done = false;
    };
    RunUntilTerminated();
    Application.OnIdle = nullptr;
    return double(frames) / (now - start);
}

// The loop of a program with no framework: every waiting event taken,
// the frame drawn, the buffers swapped.
double BareFramesPerSecond(SDL_Window* window, const GLuint* ids, double roundSeconds)
{
    long frames = 0;
    const double start = WallSeconds();
    double now = start;
    do {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        BareFrameCalls(ids);
        SDL_GL_SwapWindow(window);
        ++frames;
        now = WallSeconds();
    } while (now - start < roundSeconds);
    return double(frames) / (now - start);
}

}  // namespace

FrameRounds MeasureFrameLoopsInTurn(TForm1& demo, SDL_Window* window, int rounds, double roundSeconds)
{
    const auto ours = [&] { return OnIdleFramesPerSecond(demo, roundSeconds); };
    const auto bare = [&] { return BareFramesPerSecond(window, demo.GLIds, roundSeconds); };
    // A round of each first, not counted: the GL's first draws, the caches.
    ours();
    bare();
    FrameRounds figures;
    for (int round = 0; round < rounds; ++round) {
        double oursRate = 0;
        double bareRate = 0;
        if (round % 2 == 0) {
            oursRate = ours();
            bareRate = bare();
        } else {
            bareRate = bare();
            oursRate = ours();
        }
        figures.ours.push_back(oursRate);
        figures.bare.push_back(bareRate);
        figures.ratios.push_back(oursRate / bareRate);
    }
    return figures;
}
