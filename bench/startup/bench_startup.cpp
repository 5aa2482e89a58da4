// Start-up as a user feels it: from starting the program to its first
// frame on the screen, and its peak resident memory by then, for the demo
// form beside a bare SDL2 program that draws the same first frame: the
// demo's textured scene, with the same GL calls.
// The two take turns; each figure is the median of its runs.
#include "BenchRow.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 9;

struct Start {
    double milliseconds = 0;
    double residentMiB = 0;
};

// The child's first line, "first-frame KB"; nothing when it ends without.
std::optional<long> ReadReport(int fd)
{
    std::string line;
    char c = 0;
    while (line.size() < 64 && read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    long kb = 0;
    if (std::sscanf(line.c_str(), "first-frame %ld", &kb) != 1)
        return std::nullopt;
    return kb;
}

[[noreturn]] void RunChild(const char* program, const char* folder, int out)
{
    dup2(out, STDOUT_FILENO);
    if (folder[0] != '\0' && chdir(folder) != 0)
        _exit(127);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
}

std::optional<Start> TimeStart(const char* program, const char* folder)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const auto begin = Clock::now();
    const pid_t child = fork();
    if (child == 0)
        RunChild(program, folder, pipeEnds[1]);
    close(pipeEnds[1]);
    const std::optional<long> kb = child > 0 ? ReadReport(pipeEnds[0]) : std::nullopt;
    const auto end = Clock::now();
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (!kb)
        return std::nullopt;
    return Start{std::chrono::duration<double, std::milli>(end - begin).count(), *kb / 1024.0};
}

struct Series {
    std::vector<double> milliseconds;
    std::vector<double> residentMiB;
    bool Add(const std::optional<Start>& start)
    {
        if (!start)
            return false;
        milliseconds.push_back(start->milliseconds);
        residentMiB.push_back(start->residentMiB);
        return true;
    }
};

}  // namespace

int main()
{
    Series ours;
    Series bare;
    for (int run = 0; run < kRuns; ++run) {
        if (!ours.Add(TimeStart(ORVEX_STARTUP_PROGRAM, ORVEX_TEXTURE_FOLDER)) ||
            !bare.Add(TimeStart(BARE_STARTUP_PROGRAM, ORVEX_TEXTURE_FOLDER))) {
            std::fprintf(stderr, "bench_startup: a program ended before its first frame\n");
            return 1;
        }
    }
    std::printf("median of %d starts each: demo form %.1f ms, %.1f MiB; bare SDL2 GL scene %.1f ms, %.1f MiB\n", kRuns,
                Median(ours.milliseconds), Median(ours.residentMiB), Median(bare.milliseconds),
                Median(bare.residentMiB));
    PrintBenchRow("start-up to first frame, demo form 870x500 (aim <= 1.2)", Median(ours.milliseconds),
                  "bare SDL2 GL program, the same scene", Median(bare.milliseconds), "ms",
                  "demo " + RangeText(ours.milliseconds) + ", bare " + RangeText(bare.milliseconds));
    PrintBenchRow("peak memory at first frame (max RSS; aim <= 1.1)", Median(ours.residentMiB),
                  "bare SDL2 GL program, the same scene", Median(bare.residentMiB), "MiB",
                  "demo " + RangeText(ours.residentMiB) + ", bare " + RangeText(bare.residentMiB));
    return 0;
}
