// One figure for the table that `make bench` prints: the row format the
// collector (bench/table.sh) reads from every benchmark's output.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline void PrintBenchRow(const char* name, double ours, const char* referenceLabel, double reference,
                          const char* unit)
{
    std::printf("BENCH-ROW\t%s\t%.6g\t%s\t%.6g\t%s\n", name, ours, referenceLabel, reference, unit);
    std::fflush(stdout);
}

// A row whose figures are medians of runs, with the spread of those runs
// beside it, so that a reader sees whether the ratio is resolved.
inline void PrintBenchRow(const char* name, double ours, const char* referenceLabel, double reference,
                          const char* unit, const std::string& spread)
{
    std::printf("BENCH-ROW\t%s\t%.6g\t%s\t%.6g\t%s\t%s\n", name, ours, referenceLabel, reference, unit,
                spread.c_str());
    std::fflush(stdout);
}

// The middle of the values; of an even count, the upper of the two middle ones.
inline double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The value a share (0 to 1) of the others lies below, by nearest rank.
inline double Percentile(std::vector<double> values, double share)
{
    const std::size_t rank = std::min(values.size() - 1, std::size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + rank, values.end());
    return values[rank];
}

// "LOW-HIGH (xHIGH/LOW)" of the values.
inline std::string RangeText(const std::vector<double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    char text[96];
    std::snprintf(text, sizeof text, "%.4g-%.4g (x%.2f)", *low, *high, *high / *low);
    return text;
}
