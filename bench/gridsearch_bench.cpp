// The 6 x 6 grid stage on 1, 2, 4 and 8 threads, with a waiting thread helping, and on one
// thread's plain fill: the same grids in each, the time per grid, and the words the
// speculation spends beyond one thread's.
#include "generator.h"
#include "gridsearch.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <thread>
#include <vector>

namespace {

constexpr uint32_t BenchSeed = 20211101;
constexpr int GridsPerRun = 300; // the same grids for every number of threads

void BM_GridStage(benchmark::State& state) {
  // With its threads kept from one grid to the next, as the game keeps them.
  const TGridWorkers workers = TGridWorkers::Of(static_cast<int32_t>(state.range(0))).Pooled();
  TGameRandom random;
  random.SeedRandom(BenchSeed);
  TGrid grid{};
  std::vector<uint64_t> extra;
  uint64_t words = 0;
  for (auto _ : state) {
    TGridSearchStats stats;
    SearchLatinSquare(6, grid, random, workers, {}, nullptr, &stats);
    benchmark::DoNotOptimize(grid);
    words += stats.GridEnd;
    extra.push_back(stats.WordsDrawn - stats.GridEnd);
  }
  uint64_t extraWords = 0;
  for (const uint64_t e : extra)
    extraWords += e;
  const size_t p99 = extra.size() * 99 / 100;
  std::nth_element(extra.begin(), extra.begin() + static_cast<std::ptrdiff_t>(p99), extra.end());
  const double grids = static_cast<double>(state.iterations());
  state.counters["draws_per_grid"] = static_cast<double>(words) / grids;
  state.counters["extra_draws_mean"] = static_cast<double>(extraWords) / grids;
  state.counters["extra_draws_p99"] = static_cast<double>(extra[p99]);
  state.counters["extra_share"] = static_cast<double>(extraWords) / static_cast<double>(words);
}

// The same with the benchmark's thread joining each search as a thread that waits for it
// does, once the search's own threads have begun.
void BM_GridStageHelped(benchmark::State& state) {
  const TGridWorkers workers = TGridWorkers::Of(static_cast<int32_t>(state.range(0))).Pooled();
  TGameRandom random;
  random.SeedRandom(BenchSeed);
  TGrid grid{};
  int32_t helped = 0;
  for (auto _ : state) {
    TGridHelp<TGameRandom> help;
    TGridSearchStats stats;
    std::thread search([&] {
      SearchLatinSquare(6, grid, random, workers, {}, nullptr, &stats, &help);
      help.Wanted.Close();
    });
    help.Wanted.Help();
    search.join();
    benchmark::DoNotOptimize(grid);
    helped += stats.Helpers;
  }
  state.counters["helped_share"] =
      static_cast<double>(helped) / static_cast<double>(state.iterations());
}

void BM_GridStagePlain(benchmark::State& state) {
  TGameRandom random;
  random.SeedRandom(BenchSeed);
  TGrid grid{};
  for (auto _ : state) {
    FillLatinSquare(6, grid, random);
    benchmark::DoNotOptimize(grid);
  }
}

} // namespace

BENCHMARK(BM_GridStagePlain)->Iterations(GridsPerRun)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridStageHelped)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(4)
    ->Iterations(GridsPerRun)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridStage)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Iterations(GridsPerRun)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
