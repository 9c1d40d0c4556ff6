// Cost of the window's whole Puzzle > New, as the player sees it: after a pause long enough
// for the work made ahead to be done, and clicked back to back at 6 x 6 with no pause at all,
// the 6 x 6 made on 1, 4 or 8 threads.
#include "ordalune_u1.h"

#include <QAction>
#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr uint32_t BenchSeed = 20211101;

// One New, to the repaint of the new board, in milliseconds.
double TimeNew(benchmark::State& state, QAction* newAction) {
  const auto start = std::chrono::steady_clock::now();
  newAction->trigger();
  QCoreApplication::processEvents();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  state.SetIterationTime(took.count());
  return took.count() * 1e3;
}

void ReportMilliseconds(benchmark::State& state, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const auto at = [&ms](double q) { return ms[static_cast<size_t>(q * (ms.size() - 1))]; };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

void BM_NewPuzzle(benchmark::State& state) {
  const auto size = static_cast<int32_t>(state.range(0));
  TfOrdalune window(TDesktopServices{}, SeededPuzzleSupply(BenchSeed));
  window.show();
  auto* newAction = window.findChild<QAction*>(QStringLiteral("mPuzzleNew"));
  window.findChild<QAction*>(QStringLiteral("mOptionsSize%1").arg(size))->trigger();
  QCoreApplication::processEvents();

  std::vector<double> ms;
  for (auto _ : state) {
    window.PuzzlesAhead().Wait();
    ms.push_back(TimeNew(state, newAction));
  }
  ReportMilliseconds(state, std::move(ms));
}

// New at 6 x 6 as fast as the window takes it: each waits for whatever of the next 6 x 6 is
// not made yet, as a player clicking again and again does.
void BM_NewPuzzleBackToBack(benchmark::State& state) {
  TGameRandom random;
  random.SeedRandom(BenchSeed);
  TfOrdalune window(TDesktopServices{},
                    TPuzzleSupply(random, TGridWorkers::Of(static_cast<int32_t>(state.range(0)))));
  window.show();
  auto* newAction = window.findChild<QAction*>(QStringLiteral("mPuzzleNew"));
  QCoreApplication::processEvents();

  std::vector<double> ms;
  for (auto _ : state)
    ms.push_back(TimeNew(state, newAction));
  ReportMilliseconds(state, std::move(ms));
}

} // namespace

BENCHMARK(BM_NewPuzzle)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_NewPuzzleBackToBack)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
