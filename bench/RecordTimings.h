#pragma once
// What the record benchmarks share: the clock they fill a record up to, and one line of timings.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr int64_t kNow = 639336132000000000LL;  // 2026-12-23 09:00
constexpr int64_t kTicksPerSecond = 10000000;

// Median, 99th percentile and worst of the timings, all in `unit`.
inline void printTimings(const char* what, std::vector<double> v, const char* unit) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    std::printf("%-44s median %9.4f %s  p99 %9.4f %s  worst %9.4f %s  (%zu)\n", what, v[v.size() / 2], unit,
                v[v.size() * 99 / 100], unit, v.back(), unit, v.size());
}
