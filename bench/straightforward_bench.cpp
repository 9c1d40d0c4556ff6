// The plain reference of the generator's grid stage, the one its exact tests compare with:
// std::mt19937 and a scan of the earlier rows for every clash test. Same algorithm and draw
// order as the generator, for comparison.
#include "counting_words.h"
#include "draw_counters.h"
#include "random.h"
#include "reference_generator.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

struct TMersenneWords {
  void Seed(uint32_t seed) { Engine.seed(seed); }
  uint32_t Next() { return static_cast<uint32_t>(Engine()); }
  std::mt19937 Engine;
};

void BM_StraightforwardLatinSquare(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  TGrid grid{};
  TRandom<TMersenneWords> random;
  random.SeedRandom(1);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    ReferenceLatinSquare(n, grid, random);
    benchmark::DoNotOptimize(grid);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;

  TRandom<TCountingWords<TMersenneWords>> counting;
  counting.SeedRandom(1);
  std::vector<uint64_t> draws;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    const uint64_t before = counting.Source().Count;
    ReferenceLatinSquare(n, grid, counting);
    draws.push_back(counting.Source().Count - before);
  }
  ReportDraws(state, elapsed, std::move(draws));
}

} // namespace

BENCHMARK(BM_StraightforwardLatinSquare)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
