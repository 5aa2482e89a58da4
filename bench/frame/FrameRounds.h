// The cost of one frame as CPU time of the whole process, the GL's own
// threads included, over rounds in which the framework's frame and the
// bare one take turns. CPU time, unlike wall time, does not grow when other
// programs take the machine's cores; rounds in turn put a slower stretch of
// the machine on both sides alike; the ratio of each round's pair tells how
// well a difference of a few percent is resolved.
#pragma once

#include "BenchRow.h"

#include <time.h>

#include <cstdio>
#include <string>
#include <vector>

inline double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Under wine the clock moves in steps of 10 ms: a round starts right after
// a step, so that its start is read as exactly as its end.
inline double NextCpuStep()
{
    const double last = ProcessCpuSeconds();
    double now = last;
    while (now == last)
        now = ProcessCpuSeconds();
    return now;
}

// Microseconds of CPU time a frame, over frames drawn until the round's
// CPU time is spent.
template <typename DrawFrame>
double CpuMicrosecondsPerFrame(DrawFrame draw, double roundSeconds)
{
    long frames = 0;
    const double start = NextCpuStep();
    double now = start;
    do {
        draw();
        ++frames;
        now = ProcessCpuSeconds();
    } while (now - start < roundSeconds);
    return (now - start) * 1e6 / double(frames);
}

struct FrameRounds {
    std::vector<double> ours;    // us a frame, one a round
    std::vector<double> bare;    // us a frame, one a round
    std::vector<double> ratios;  // ours / bare of each round
};

// Each round draws both, the one that goes first alternating, after a
// round of each that is not counted (caches, the GL's first draws).
template <typename Ours, typename Bare>
FrameRounds MeasureFramesInTurn(Ours ours, Bare bare, int rounds, double roundSeconds)
{
    CpuMicrosecondsPerFrame(ours, roundSeconds);
    CpuMicrosecondsPerFrame(bare, roundSeconds);
    FrameRounds figures;
    for (int round = 0; round < rounds; ++round) {
        double oursTime = 0;
        double bareTime = 0;
        if (round % 2 == 0) {
            oursTime = CpuMicrosecondsPerFrame(ours, roundSeconds);
            bareTime = CpuMicrosecondsPerFrame(bare, roundSeconds);
        } else {
            bareTime = CpuMicrosecondsPerFrame(bare, roundSeconds);
            oursTime = CpuMicrosecondsPerFrame(ours, roundSeconds);
        }
        figures.ours.push_back(oursTime);
        figures.bare.push_back(bareTime);
        figures.ratios.push_back(oursTime / bareTime);
    }
    return figures;
}

// The spread printed beside a row of these rounds: the rounds' ratios
// from the 10th to the 90th percentile, and each side's.
inline std::string FrameRoundsSpread(const FrameRounds& figures)
{
    char ratios[96];
    std::snprintf(ratios, sizeof ratios, "round ratios p10-p90 %.3f-%.3f, median %.3f, over %zu rounds",
                  Percentile(figures.ratios, 0.1), Percentile(figures.ratios, 0.9), Median(figures.ratios),
                  figures.ratios.size());
    return std::string(ratios) + "; ours " + RangeText(figures.ours) + ", bare " + RangeText(figures.bare);
}

inline void PrintFrameRoundsRow(const char* name, const FrameRounds& figures, const char* referenceLabel)
{
    PrintBenchRow(name, Median(figures.ours), referenceLabel, Median(figures.bare), "us CPU a frame",
                  FrameRoundsSpread(figures));
}
