// What a start-up program tells the benchmark once its first frame is on
// the screen: one line with its peak resident memory so far.
#pragma once

#include <sys/resource.h>

#include <cstdio>

inline void ReportFirstFrame()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-frame %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
}
