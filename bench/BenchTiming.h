#pragma once
// Timing for the benchmarks: the least wall-clock time of a few runs, the figure that other
// work on the machine disturbs least.
#include <algorithm>
#include <chrono>

namespace quarvel::bench {

template <class Work>
double bestSeconds(int runs, Work work) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

} // namespace quarvel::bench
