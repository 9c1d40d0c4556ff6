// Reports a run's draws per puzzle, cost per draw and the 99th percentile of draws.
#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <vector>

// Fills the counters of one benchmark run from the elapsed time of its timed loop
// and the draws each of its puzzles took.
inline void ReportDraws(benchmark::State& state, std::chrono::nanoseconds elapsed,
                        std::vector<uint64_t> drawsPerPuzzle) {
  if (drawsPerPuzzle.empty())
    return;
  uint64_t total = 0;
  for (uint64_t d : drawsPerPuzzle)
    total += d;
  const size_t p99 = drawsPerPuzzle.size() * 99 / 100;
  std::nth_element(drawsPerPuzzle.begin(), drawsPerPuzzle.begin() + p99, drawsPerPuzzle.end());
  const double puzzles = static_cast<double>(drawsPerPuzzle.size());
  state.counters["draws_per_puzzle"] = static_cast<double>(total) / puzzles;
  state.counters["draws_p99"] = static_cast<double>(drawsPerPuzzle[p99]);
  state.counters["ns_per_draw"] = static_cast<double>(elapsed.count()) / static_cast<double>(total);
}
