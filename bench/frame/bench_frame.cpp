// The cost of one demo frame drawn by the framework beside the same GL
// calls issued straight, with no form around them; and of a line of text
// in the frame's overlay beside the same frame without it.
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

// The demo form in a folder without textures, its spin stopped so that
// nothing but the benchmark draws.
void StartDemo()
{
    SetDialogSink([](const DialogRecord&) {});
    demo = std::make_unique<TextDemo>(nullptr);
    demo->Create();
    demo->RotationTimer->SetEnabled(false);
    demo->Show();
    Application.ProcessMessages();
    demo->Phi = 30.0f;
    demo->Theta = 20.0f;
}

void BareCube(const GLuint* ids)
{
    const GLfloat h = 1.0f;
    const GLfloat faces[6][3 + 4 * 5] = {
        {0, 0, -1, 1, 1, -h, -h, -h, 1, 0, -h, h, -h, 0, 0, h, h, -h, 0, 1, h, -h, -h},
        {0, 0, 1, 0, 1, -h, -h, h, 1, 1, h, -h, h, 1, 0, h, h, h, 0, 0, -h, h, h},
        {1, 0, 0, 0, 1, h, -h, h, 0, 0, h, h, h, 1, 0, h, h, -h, 1, 1, h, -h, -h},
        {-1, 0, 0, 1, 1, -h, -h, h, 1, 0, -h, h, h, 0, 0, -h, h, -h, 0, 1, -h, -h, -h},
        {0, 1, 0, 1, 1, -h, h, h, 1, 0, h, h, h, 0, 0, h, h, -h, 0, 1, -h, h, -h},
        {0, -1, 0, 1, 1, -h, -h, h, 1, 0, h, -h, h, 0, 0, h, -h, -h, 0, 1, -h, -h, -h},
    };
    for (int k = 0; k < 3; ++k) {
        glBindTexture(GL_TEXTURE_2D, ids[k]);
        glBegin(GL_QUADS);
        for (int f = 2 * k; f < 2 * k + 2; ++f) {
            glNormal3f(faces[f][0], faces[f][1], faces[f][2]);
            for (int v = 0; v < 4; ++v) {
                const GLfloat* p = &faces[f][3 + 5 * v];
                glTexCoord2f(p[0], p[1]);
                glVertex3f(p[2], p[3], p[4]);
            }
        }
        glEnd();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The calls of one demo frame, written out by hand.
void BareFrame(SDL_Window* window, const GLuint* ids)
{
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    gluLookAt(0.0, 0.0, 10.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
    glTranslatef(0.0f, 0.0f, 0.0f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    const GLfloat shiny[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat dull[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, shiny);
    glMateriali(GL_FRONT, GL_SHININESS, 100);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    const GLfloat shear[16] = {1, 0.2f, 0, 0, 0, 1, 0.4f, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    glMultMatrixf(shear);
    glColor4ub(255, 255, 255, 255);
    BareCube(ids);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glMaterialfv(GL_FRONT, GL_SPECULAR, dull);
    glMateriali(GL_FRONT, GL_SHININESS, 0);
    glDisable(GL_TEXTURE_2D);
    glFlush();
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
    StartDemo();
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
