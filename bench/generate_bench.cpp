// Cost of one Puzzle > New at each size, per puzzle and per random draw.
#include "counting_words.h"
#include "draw_counters.h"
#include "generator.h"

#include <benchmark/benchmark.h>

namespace {

constexpr uint32_t BenchSeed = 20211101;

void BM_GeneratePuzzle(benchmark::State& state) {
  TPuzzle puzzle;
  puzzle.PuzzleSize = static_cast<int32_t>(state.range(0));
  TGameRandom random;
  random.SeedRandom(BenchSeed);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    GeneratePuzzle(puzzle, random);
    benchmark::DoNotOptimize(puzzle);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;

  // Replays the same puzzles, untimed, through a counting source.
  TRandom<TCountingWords<TXoshiro128>> counting;
  counting.SeedRandom(BenchSeed);
  std::vector<uint64_t> draws;
  for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
    const uint64_t before = counting.Source().Count;
    GeneratePuzzle(puzzle, counting);
    draws.push_back(counting.Source().Count - before);
  }
  ReportDraws(state, elapsed, std::move(draws));
}

} // namespace

BENCHMARK(BM_GeneratePuzzle)->Arg(4)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
