// The puzzle supply: the puzzles of a plain loop, what it makes ahead, on the spot without
// threads, and prompt stops.
#include "endless_six.h"
#include "generator.h"
#include "held_words.h"
#include "plain_loop.h"
#include "puzzlesupply.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

bool Same(const TPuzzle& expected, const TPuzzle& actual) {
  return expected.PuzzleSize == actual.PuzzleSize && expected.Solution == actual.Solution &&
         expected.Operators == actual.Operators; // all 36 cells of the grid
}

// A random sequence of sizes and paces against GeneratePuzzle in a plain loop.
TEST(PuzzleSupply, GivesThePuzzlesOfAPlainLoop) {
  for (const uint32_t seed : {1u, 2021u, 0x9E3779B9u}) {
    SCOPED_TRACE(seed);
    TPuzzleSupply supply = SeededPuzzleSupply(seed);
    FollowPlainLoop(
        seed, 40, 3, [&] { supply.Wait(); },
        [&](int step, int32_t size, TPace, const TPuzzle& expected, const TGameRandom&) {
          ASSERT_TRUE(Same(expected, supply.Next(size))) << "step " << step << ", size " << size;
        });
  }
}

// The same with the 6 x 6 made by several threads, as many as the test's machine has or more.
TEST(PuzzleSupply, GivesThePuzzlesOfAPlainLoopOnSeveralThreads) {
  for (const int32_t threads : {3, 8}) {
    SCOPED_TRACE(threads);
    TGameRandom random;
    random.SeedRandom(2021);
    TPuzzle expected;
    TPuzzleSupply supply = SeededPuzzleSupply(2021, TGridWorkers::Of(threads));
    for (const int32_t size : {6, 4, 6}) {
      expected.PuzzleSize = size;
      GeneratePuzzle(expected, random);
      ASSERT_TRUE(Same(expected, supply.Next(size))) << "size " << size;
    }
  }
}

// A 6 x 6 asked for while it is being made is helped along by the thread that asks, here
// with the supply's one worker held still at its first word until that thread draws; the
// puzzles are those of the plain loop, helped or made ahead while the asking thread yields.
TEST(PuzzleSupply, GivesThePuzzlesOfAPlainLoopHelpedOrNot) {
  using THeldSupply = TPuzzleSupplyOf<TRandom<THeldWords>>;
  for (const bool helped : {true, false}) {
    SCOPED_TRACE(helped ? "helped" : "made ahead");
    THold hold(std::this_thread::get_id(), THold::TUntil::FreeDraws);
    if (!helped)
      hold.Release();
    TRandom<THeldWords> random{THeldWords(&hold)};
    random.SeedRandom(2021);
    TGameRandom expectedRandom;
    expectedRandom.SeedRandom(2021);
    TPuzzle expected;
    expected.PuzzleSize = 6;
    THeldSupply supply(random, TGridWorkers::Of(1));
    struct TLetGo { // before the supply stops its worker
      THold& Hold;
      ~TLetGo() { Hold.Release(); }
    } letGo{hold};
    for (int i = 0; i < 8; ++i) {
      if (!helped) // made by the worker alone, which Wait would help
        while (!supply.Ready(6))
          std::this_thread::yield();
      const uint64_t drawnBefore = hold.FreeDrawn.load();
      GeneratePuzzle(expected, expectedRandom);
      EXPECT_TRUE(Same(expected, supply.Next(6))) << "puzzle " << i;
      if (helped)
        EXPECT_GT(hold.FreeDrawn.load(), drawnBefore) << "puzzle " << i;
      else
        EXPECT_EQ(hold.FreeDrawn.load(), 0u) << "puzzle " << i;
    }
  }
}

// Only the 6 x 6 takes long enough to be worth a worker: it is made ahead from the start
// and after a puzzle of each size, and the smaller sizes never are.
TEST(PuzzleSupply, MakesAheadOnlyTheSixBySix) {
  for (const int32_t taken : {4, 5, 6}) {
    SCOPED_TRACE(taken);
    TPuzzleSupply supply = SeededPuzzleSupply(99);
    supply.Wait();
    EXPECT_TRUE(supply.Ready(6));
    supply.Next(taken);
    supply.Wait();
    EXPECT_TRUE(supply.Ready(6));
    EXPECT_FALSE(supply.Ready(4));
    EXPECT_FALSE(supply.Ready(5));
  }
}

// The game's words, counting the draws of every copy.
class TCountedRandom {
public:
  explicit TCountedRandom(uint32_t seed = 0) { Game.SeedRandom(seed); }
  int32_t RandomBelow(int32_t n) {
    Count->fetch_add(1, std::memory_order_relaxed);
    return Game.RandomBelow(n);
  }
  int64_t Drawn() const { return Count->load(std::memory_order_relaxed); }

private:
  TGameRandom Game;
  std::shared_ptr<std::atomic<int64_t>> Count = std::make_shared<std::atomic<int64_t>>(0);
};

// After the first puzzle, its asker has the machine to itself for a while: the next 6 x 6
// draws nothing in the pause, and is made once it is over.
TEST(PuzzleSupply, TheSixBySixAfterTheFirstPuzzleWaitsForAPause) {
  using TSupply = TPuzzleSupplyOf<TCountedRandom>;
  const TCountedRandom counted(5);
  TSupply supply(counted);
  supply.Next(5);
  const auto given = std::chrono::steady_clock::now();
  const int64_t drawn = counted.Drawn();
  std::this_thread::sleep_for(TSupply::PauseAfterFirst / 4);
  const int64_t drawnInThePause = counted.Drawn();
  const bool stillInThePause = std::chrono::steady_clock::now() - given < TSupply::PauseAfterFirst;
  supply.Wait();
  if (stillInThePause) { // a machine slow enough to oversleep the pause proves nothing here
    EXPECT_EQ(drawn, drawnInThePause);
  }
  EXPECT_GT(counted.Drawn(), drawnInThePause);
  EXPECT_TRUE(supply.Ready(6));
}

// Asking for a smaller size calls off the 6 x 6 under way, and so does the end of the
// supply: with a 6 x 6 that never ends, each of these returns only if it stopped it.
TEST(PuzzleSupply, AnotherSizeAndTheEndStopTheSixBySixUnderWay) {
  TEndless6x6 expectedSource;
  TPuzzle expected;
  {
    TPuzzleSupplyOf<TEndless6x6> supply{TEndless6x6{}};
    for (const int32_t size : {4, 5, 4}) {
      expected.PuzzleSize = size;
      GeneratePuzzle(expected, expectedSource);
      EXPECT_TRUE(Same(expected, supply.Next(size))) << size;
      EXPECT_FALSE(supply.Ready(6));
    }
  }
}

// The virtual memory this process holds, in bytes.
rlim_t MappedBytes() {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

// The stack a new thread gets by default, in bytes.
size_t DefaultThreadStack() {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  size_t bytes = 0;
  pthread_attr_getstacksize(&attributes, &bytes);
  pthread_attr_destroy(&attributes);
  return bytes;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// With too little address space left for a thread's stack, as under `ulimit -v`, every
// puzzle is made on the spot, and they are still those of the plain loop. Run in a child
// process of its own, since the limit stays.
TEST(PuzzleSupply, MakesEveryPuzzleOnTheSpotWhenNoThreadCanBeStarted) {
  if (Sanitized)
    GTEST_SKIP() << "the sanitizers' own mappings need the address space the limit takes";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto child = [] {
    const rlim_t limit = MappedBytes() + DefaultThreadStack() / 4; // a little heap, no stack
    const rlimit cap{limit, limit};
    if (setrlimit(RLIMIT_AS, &cap) != 0)
      std::_Exit(3);
    try {
      std::thread([] {}).join();
      std::fputs("a thread could still be started\n", stderr);
      std::_Exit(2);
    } catch (const std::system_error&) {
    }
    TGameRandom random;
    random.SeedRandom(2021);
    TPuzzle expected;
    TPuzzleSupply supply = SeededPuzzleSupply(2021);
    for (const int32_t size : {6, 4, 6, 5, 6, 6}) {
      supply.Wait();
      if (supply.Ready(6)) {
        std::fputs("a 6 x 6 was made ahead\n", stderr);
        std::_Exit(1);
      }
      expected.PuzzleSize = size;
      GeneratePuzzle(expected, random);
      if (!Same(expected, supply.Next(size))) {
        std::fprintf(stderr, "the %d x %d differs\n", size, size);
        std::_Exit(1);
      }
    }
    std::_Exit(0);
  };
  EXPECT_EXIT(child(), testing::ExitedWithCode(0), "");
}

} // namespace
