// The grid stage on several threads: exactly one thread's grids and words for any number of
// threads and segment lengths, prompt stops, and fewer threads when none can be had.
#include "generator.h"
#include "gridsearch.h"
#include "held_words.h"
#include "helpwanted.h"
#include "puzzleahead.h"
#include "scripted_words.h"

#include <atomic>
#include <cstdint>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <stop_token>
#include <system_error>
#include <thread>

namespace {

// Where one thread's grid stands in the words: its sound attempt's first word and the word
// after it, and the grid and words it leaves.
struct TSequential {
  TGrid Grid{};
  TGameRandom After;
  uint64_t SoundStart = 0;
  uint64_t End = 0;
};

TSequential OneThread(uint32_t seed) {
  grid_search_detail::TPlaced<TGameRandom> counted;
  counted.Random.SeedRandom(seed);
  generator_detail::TColumnsOfValues columns{};
  std::integral_constant<int32_t, 6> six;
  TSequential result;
  do
    result.SoundStart = counted.Position;
  while (!generator_detail::TryLatinRows(six, columns, counted));
  result.End = counted.Position;
  generator_detail::WriteLatinSquare(six, columns, result.Grid);
  result.After = counted.Random;

  // The same as the generator's own fill, which its reference tests hold to the design.
  TGameRandom plain;
  plain.SeedRandom(seed);
  TGrid grid{};
  FillLatinSquare(6, grid, plain);
  EXPECT_EQ(grid, result.Grid) << "seed " << seed;
  EXPECT_EQ(plain.Source(), result.After.Source()) << "seed " << seed;
  return result;
}

// Seeds whose first 6 x 6 takes 8,000 to 300,000 words, so the table stays quick; picked so
// that sound attempts fall across and at the ends of segments (asserted below).
constexpr uint32_t TableSeeds[] = {23, 91, 192, 273, 356, 468};
constexpr int32_t TableThreads[] = {1, 2, 3, 4, 8};
constexpr uint64_t TableSegments[] = {64, 300, 1000, 4096, TGridWorkers::DefaultSegmentWords};

TEST(SearchLatinSquare, GivesOneThreadsGridAndWordsForAnyThreadsAndSegments) {
  bool acrossAnEnd = false, acrossAWholeSegment = false, justBeforeAnEnd = false,
       endingAtAnEnd = false, metInManySegments = false;
  for (const uint32_t seed : TableSeeds) {
    const TSequential expected = OneThread(seed);
    for (const uint64_t segment : TableSegments) {
      const uint64_t firstSegment = expected.SoundStart / segment;
      const uint64_t lastSegment = (expected.End - 1) / segment;
      acrossAnEnd |= lastSegment > firstSegment;
      acrossAWholeSegment |= lastSegment > firstSegment + 1;
      justBeforeAnEnd |= segment - expected.SoundStart % segment <= 16;
      endingAtAnEnd |= expected.End % segment == 0;
      for (const int32_t threads : TableThreads) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", segments of " << segment
                                        << " words, " << threads << " threads");
        TGameRandom random;
        random.SeedRandom(seed);
        TGrid grid{};
        TGridSearchStats stats;
        ASSERT_TRUE(SearchLatinSquare(6, grid, random, TGridWorkers::Of(threads, segment), {},
                                      nullptr, &stats));
        EXPECT_EQ(grid, expected.Grid);
        EXPECT_EQ(random.Source(), expected.After.Source());
        EXPECT_EQ(stats.Threads, threads);
        EXPECT_EQ(stats.GridStart, expected.SoundStart);
        EXPECT_EQ(stats.GridEnd, expected.End);
        EXPECT_EQ(stats.Segments, firstSegment + 1); // the sound attempt's own is the last
        EXPECT_GE(stats.WordsDrawn, expected.End);
        // The chain from the start met the workers' chains in most segments it crossed.
        if (threads > 1 && stats.Segments >= 500 && 2 * stats.SegmentsWalked < stats.Segments)
          metInManySegments = true;
      }
    }
  }
  EXPECT_TRUE(acrossAnEnd) << "no sound attempt in the table runs across a segment's end";
  EXPECT_TRUE(acrossAWholeSegment) << "no sound attempt in the table spans a whole segment";
  EXPECT_TRUE(justBeforeAnEnd) << "no sound attempt in the table starts near a segment's end";
  EXPECT_TRUE(endingAtAnEnd) << "no sound attempt in the table ends at a segment's end";
  EXPECT_TRUE(metInManySegments) << "no search met the workers' chains in most of 500 segments";
}

using THeldRandom = TRandom<THeldWords>;

// A thread that waits for the grid joins the search: beside its threads, and alone with
// all of them held still at their first word, it finds one thread's grid and words.
TEST(SearchLatinSquare, GivesOneThreadsGridAndWordsWithAWaitingThreadHelping) {
  for (const THold::TUntil until : {THold::TUntil::FreeDraws, THold::TUntil::Released}) {
    const bool alone = until == THold::TUntil::Released;
    for (const uint32_t seed : TableSeeds) {
      const TSequential expected = OneThread(seed);
      for (const uint64_t segment : TableSegments) {
        for (const int32_t threads : TableThreads) {
          SCOPED_TRACE(testing::Message()
                       << "seed " << seed << ", segments of " << segment << ", " << threads
                       << " threads " << (alone ? "held still" : "beside the waiting one"));
          THold hold(std::this_thread::get_id(), until);
          THeldRandom random{THeldWords(&hold)};
          random.SeedRandom(seed);
          TGridHelp<THeldRandom> help;
          TGrid grid{};
          TGridSearchStats stats;
          bool found = false;
          std::thread search([&] {
            found = SearchLatinSquare(6, grid, random, TGridWorkers::Of(threads, segment), {},
                                      nullptr, &stats, &help);
            help.Wanted.Close();
          });
          EXPECT_EQ(help.Wanted.Help(), THelpWanted::THelped::Helped);
          ASSERT_TRUE(help.Found); // before the search's own threads have let it go
          TPuzzle fromHelp;
          fromHelp.PuzzleSize = 6;
          THeldRandom afterHelp;
          GeneratePuzzleFound(fromHelp, afterHelp, help);
          hold.Release();
          search.join();
          ASSERT_TRUE(found);
          EXPECT_EQ(fromHelp.Solution, expected.Grid);
          EXPECT_EQ(grid, expected.Grid);
          EXPECT_EQ(random.Source().Source(), expected.After.Source());
          EXPECT_EQ(stats.Threads, threads);
          EXPECT_EQ(stats.Helpers, 1);
          EXPECT_EQ(stats.GridStart, expected.SoundStart);
          EXPECT_EQ(stats.GridEnd, expected.End);
          EXPECT_EQ(stats.Segments, expected.SoundStart / segment + 1);
          if (alone) // every word of the chain from the start, its own
            EXPECT_GE(hold.FreeDrawn.load(), expected.End);
          else
            EXPECT_GT(hold.FreeDrawn.load(), 0u);
        }
      }
    }
  }
}

// The smaller sizes, whose grids take few words, over segments shorter than many attempts.
TEST(SearchLatinSquare, GivesOneThreadsGridsOfTheSmallerSizesInTurn) {
  for (const int32_t n : {4, 5}) {
    for (const uint64_t segment : {16ull, 100ull}) {
      TGameRandom random, plain;
      random.SeedRandom(77);
      plain.SeedRandom(77);
      for (int i = 0; i < 20; ++i) {
        TGrid grid{}, expected{};
        FillLatinSquare(n, expected, plain);
        ASSERT_TRUE(SearchLatinSquare(n, grid, random, TGridWorkers::Of(3, segment), {}));
        ASSERT_EQ(grid, expected) << "n = " << n << ", segment " << segment << ", grid " << i;
        ASSERT_EQ(random.Source(), plain.Source()) << "n = " << n << ", grid " << i;
      }
    }
  }
}

// Words whose 6 x 6 never ends: row 0 takes columns 0..5, row 1 draws column 0 for its 1,
// a clash, and its other values take one word each: every attempt is 12 words. The words
// note the threads that draw them and count those drawn once a stop is asked for.
struct TWatch {
  explicit TWatch(size_t threads) : Threads(threads) {}
  const size_t Threads; // expected to draw
  std::stop_source Stop;
  std::atomic<uint64_t> AfterStop{0};
  std::mutex Lock;
  std::set<std::thread::id> Drawers;
  std::atomic<size_t> DrawerCount{0};
  const uint64_t Id = NextId++;
  static inline std::atomic<uint64_t> NextId{1};
};

class TEndlessWords {
public:
  static constexpr uint64_t AttemptWords = 12;

  TEndlessWords() = default; // for the search's spare copies, which never draw
  explicit TEndlessWords(TWatch* watch) : Watch(watch) {}

  uint32_t Next() {
    if (Watch->Stop.stop_requested()) {
      Watch->AfterStop.fetch_add(1, std::memory_order_relaxed);
    } else if (thread_local uint64_t noted = 0; noted != Watch->Id) {
      noted = Watch->Id;
      {
        std::lock_guard lock(Watch->Lock);
        Watch->Drawers.insert(std::this_thread::get_id());
        Watch->DrawerCount.store(Watch->Drawers.size());
      }
      Watch->DrawerCount.notify_all();
      // Each waits at its first word for the others, so that a scheduler that runs one
      // thread at a time, as valgrind's does, cannot keep the last from starting.
      for (size_t drawers;
           (drawers = Watch->DrawerCount.load()) < Watch->Threads && !Watch->Stop.stop_requested();)
        Watch->DrawerCount.wait(drawers);
    }
    return TScriptedWords::WordFor(static_cast<int32_t>(Drawn++ % 6), 6);
  }
  void Jump(const xoshiro_jump::TJump&) {} // the same pattern from any word

private:
  TWatch* Watch = nullptr;
  uint64_t Drawn = 0;
};

// Every thread checks for a stop before each attempt, so once the stop is asked for each
// draws at most the rest of one attempt: 12 words here, and 122 at most in a million real
// attempts, well under a microsecond. The search returns only once all have ended, and so
// does a waiting thread that helps it.
TEST(SearchLatinSquare, AStopEndsEveryThreadWithinOneAttempt) {
  for (const bool helped : {false, true}) {
    for (const int32_t threads : {1, 2, 4, 8}) {
      for (const uint64_t segment : {uint64_t{300}, TGridWorkers::DefaultSegmentWords}) {
        if (threads == 1 && !helped)
          continue; // one thread alone is the plain loop's stop
        SCOPED_TRACE(testing::Message() << threads << " threads, segments of " << segment
                                        << (helped ? ", a waiting thread helping" : ""));
        const size_t drawers = static_cast<size_t>(threads) + (helped ? 1 : 0);
        TWatch watch(drawers);
        TRandom<TEndlessWords> random{TEndlessWords(&watch)};
        TGridSearchStats stats;
        TGridHelp<TRandom<TEndlessWords>> help;
        bool found = true;
        std::thread search([&] {
          TGrid grid{};
          found =
              SearchLatinSquare(6, grid, random, TGridWorkers::Of(threads, segment),
                                watch.Stop.get_token(), nullptr, &stats, helped ? &help : nullptr);
          help.Wanted.Close();
        });
        std::thread helper;
        if (helped)
          helper = std::thread([&] { help.Wanted.Help(); });
        for (size_t drawing; (drawing = watch.DrawerCount.load()) < watch.Threads;)
          watch.DrawerCount.wait(drawing);
        watch.Stop.request_stop();
        search.join();
        if (helped)
          helper.join();
        EXPECT_FALSE(found);
        EXPECT_EQ(stats.Threads, threads);
        EXPECT_EQ(stats.Helpers, helped ? 1 : 0);
        EXPECT_LE(watch.AfterStop.load(), drawers * TEndlessWords::AttemptWords);
      }
    }
  }
}

// The game's words, until the thread that is to fail has drawn a few hundred of them. The
// other threads draw only once it has failed, so that none of them can end the search first
// (the calling thread helps, and may find the grid before a worker has drawn at all).
class TFailingWords {
public:
  struct TFailure {
    std::thread::id Caller;
    bool OnCaller = false; // the thread that fails: the calling one, or any other
    std::atomic<bool> Failed{false};
  };

  TFailingWords() = default;
  explicit TFailingWords(TFailure* failure) : Failure(failure) { Words.Seed(192); }

  uint32_t Next() {
    if (Failure && (std::this_thread::get_id() == Failure->Caller) == Failure->OnCaller) {
      if (++Drawn > 300) {
        Failure->Failed = true;
        throw std::runtime_error("no more words");
      }
    } else if (Failure) {
      while (!Failure->Failed)
        std::this_thread::yield();
    }
    return Words.Next();
  }
  void Jump(const xoshiro_jump::TJump& jump) { Words.Jump(jump); }

private:
  TFailure* Failure = nullptr;
  TXoshiro128 Words;
  uint64_t Drawn = 0;
};

// A thread whose work throws ends the search; the exception comes out of it on the calling
// thread, after every other thread has left, from a worker as from the calling thread.
TEST(SearchLatinSquare, AThreadsExceptionEndsTheSearchAndReachesTheCaller) {
  for (const bool onCaller : {false, true}) {
    SCOPED_TRACE(onCaller ? "the calling thread fails" : "a worker fails");
    TFailingWords::TFailure failure{std::this_thread::get_id(), onCaller};
    TRandom<TFailingWords> random{TFailingWords(&failure)};
    TGrid grid{};
    EXPECT_THROW(SearchLatinSquare(6, grid, random, TGridWorkers::Of(4, 1000), {}),
                 std::runtime_error);
  }
}

// Starts `allowed` threads, then has none to give.
TThreadStarter StarterOf(int allowed) {
  auto started = std::make_shared<std::atomic<int>>(0);
  return [started, allowed](std::function<void()> work) {
    if (started->fetch_add(1) >= allowed)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(work));
  };
}

TEST(SearchLatinSquare, MakesTheSameGridWithTheThreadsThatCanBeHad) {
  const TSequential expected = OneThread(192);
  for (const int allowed : {0, 1, 2}) {
    TGridWorkers workers = TGridWorkers::Of(4, 1000);
    workers.StartThread = StarterOf(allowed);
    TGameRandom random;
    random.SeedRandom(192);
    TGrid grid{};
    TGridSearchStats stats;
    ASSERT_TRUE(SearchLatinSquare(6, grid, random, workers, {}, nullptr, &stats));
    EXPECT_EQ(stats.Threads, 1 + allowed);
    EXPECT_EQ(grid, expected.Grid) << allowed;
    EXPECT_EQ(random.Source(), expected.After.Source()) << allowed;
  }
}

// The work ahead takes its threads from the same starter: with none, the 6 x 6 is made on
// the spot; with one, its own worker makes it alone; either way it is one thread's puzzle.
TEST(SearchLatinSquare, PuzzlesAheadWithFewOrNoThreadsAreTheSame) {
  TGameRandom random;
  random.SeedRandom(468);
  TPuzzle expected;
  expected.PuzzleSize = 6;
  TGameRandom expectedRandom = random;
  GeneratePuzzle(expected, expectedRandom);
  for (const int allowed : {0, 1, 3}) {
    SCOPED_TRACE(allowed);
    TGridWorkers workers = TGridWorkers::Of(4, 1000);
    workers.StartThread = StarterOf(allowed);
    TPuzzleAhead ahead(workers);
    ahead.Start(TPuzzle{}, random, {6});
    ahead.Wait();
    EXPECT_EQ(ahead.Ready(6), allowed > 0);
    const TPuzzleAhead::TResult made = ahead.Take(6);
    EXPECT_EQ(made.Puzzle.Solution, expected.Solution);
    EXPECT_EQ(made.Puzzle.Operators, expected.Operators);
    EXPECT_EQ(made.Random.Source(), expectedRandom.Source());
  }
}

} // namespace
