// A plain reference for the generator's grid stage: std::mt19937 and a scan of the
// earlier rows for every clash test. Same algorithm and draw order, for comparison.
#include "counting_words.h"
#include "draw_counters.h"
#include "puzzle.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

struct TMersenneWords {
  void Seed(uint32_t seed) { Engine.seed(seed); }
  uint32_t Next() { return static_cast<uint32_t>(Engine()); }
  std::mt19937 Engine;
};

template <class TWords> int32_t Below(TWords& words, int32_t n) {
  return static_cast<int32_t>((uint64_t{words.Next()} * static_cast<uint32_t>(n)) >> 32);
}

template <class TWords> void StraightforwardLatinSquare(int32_t n, TGrid& s, TWords& words) {
  bool sound = false;
  while (!sound) {
    for (int32_t r = 0; r < n; ++r)
      for (int32_t c = 0; c < n; ++c)
        s[r][c] = 0;
    sound = true;
    for (int32_t i = 0; i < n - 1 && sound; ++i) {
      for (int32_t v = 1; v <= n; ++v) {
        int32_t c;
        do {
          c = Below(words, n);
        } while (s[i][c] != 0);
        for (int32_t r = 0; r < n; ++r)
          if (s[r][c] == v)
            sound = false;
        if (sound)
          s[i][c] = v;
      }
    }
  }
}

void BM_StraightforwardLatinSquare(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  TGrid grid{};
  TMersenneWords words;
  words.Seed(1);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    StraightforwardLatinSquare(n, grid, words);
    benchmark::DoNotOptimize(grid);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;

  TCountingWords<TMersenneWords> counting;
  counting.Seed(1);
  std::vector<uint64_t> draws;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    const uint64_t before = counting.Count;
    StraightforwardLatinSquare(n, grid, counting);
    draws.push_back(counting.Count - before);
  }
  ReportDraws(state, elapsed, std::move(draws));
}

} // namespace

BENCHMARK(BM_StraightforwardLatinSquare)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
