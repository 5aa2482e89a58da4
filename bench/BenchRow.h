// One figure for the table that `make bench` prints: the row format the
// collector (bench/table.sh) reads from every benchmark's output.
#pragma once

#include <cstdio>

inline void PrintBenchRow(const char* name, double ours, const char* referenceLabel, double reference,
                          const char* unit)
{
    std::printf("BENCH-ROW\t%s\t%.6g\t%s\t%.6g\t%s\n", name, ours, referenceLabel, reference, unit);
    std::fflush(stdout);
}
