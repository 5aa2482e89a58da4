// One figure for the table that `make bench` prints: the row format the
// collector (bench/table.sh) reads from every benchmark's output.
#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

inline void PrintBenchRow(const char* name, double ours, const char* referenceLabel, double reference,
                          const char* unit)
{
    std::printf("BENCH-ROW\t%s\t%.6g\t%s\t%.6g\t%s\n", name, ours, referenceLabel, reference, unit);
    std::fflush(stdout);
}

// The middle of the values; of an even count, the upper of the two middle ones.
inline double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
