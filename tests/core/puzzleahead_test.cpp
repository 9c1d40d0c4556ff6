// Puzzles made ahead: the same puzzles and random states as on the spot, and prompt stops.
#include "backgroundpriority.h"
#include "endless_six.h"
#include "generator.h"
#include "held_words.h"
#include "plain_loop.h"
#include "puzzleahead.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <sched.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The next words of a copy: two states that give the same words from here on are one.
std::vector<uint32_t> WordsAhead(TGameRandom random) {
  std::vector<uint32_t> words;
  for (int i = 0; i < 8; ++i)
    words.push_back(static_cast<uint32_t>(random.RandomBelow(1 << 30)));
  return words;
}

void ExpectSame(const TPuzzle& expected, const TPuzzle& actual, int step) {
  EXPECT_EQ(expected.PuzzleSize, actual.PuzzleSize) << "step " << step;
  EXPECT_EQ(expected.Solution, actual.Solution) << "step " << step; // all 36 cells
  EXPECT_EQ(expected.Operators, actual.Operators) << "step " << step;
}

// A random sequence of sizes and paces against GeneratePuzzle in a plain loop.
TEST(PuzzleAhead, GivesThePuzzlesAndStatesOfAPlainLoop) {
  for (const uint32_t seed : {1u, 2021u, 0x9E3779B9u}) {
    SCOPED_TRACE(seed);
    TGameRandom random;
    random.SeedRandom(seed);
    TPuzzleAhead ahead;
    ahead.Start(TPuzzle{}, random, {6});
    FollowPlainLoop(
        seed, 40, 4, [&] { ahead.Wait(); },
        [&](int step, int32_t size, TPace pace, const TPuzzle& expected,
            const TGameRandom& expectedRandom) {
          TPuzzleAhead::TResult next = ahead.Take(size);
          if (pace == TPace::TakenTwice) // the second is made on the spot, from the same state
            next = ahead.Take(size);
          ExpectSame(expected, next.Puzzle, step);
          ASSERT_EQ(WordsAhead(expectedRandom), WordsAhead(next.Random)) << "step " << step;
          ahead.Start(next.Puzzle, next.Random, {4, 5, 6});
        });
  }
}

// A size that was not started, or was called off by the take of another, is made on the spot.
TEST(PuzzleAhead, SizesNotMadeAheadAreMadeOnTheSpot) {
  TGameRandom random;
  random.SeedRandom(7);
  TPuzzle start;
  start.PuzzleSize = 6;
  GeneratePuzzle(start, random); // cells outside a smaller square keep these numbers

  for (const int32_t size : {4, 5, 6}) {
    SCOPED_TRACE(size);
    TPuzzle expected = start;
    expected.PuzzleSize = size;
    TGameRandom expectedRandom = random;
    GeneratePuzzle(expected, expectedRandom);

    TPuzzleAhead notStarted;
    notStarted.Start(start, random, {});
    ExpectSame(expected, notStarted.Take(size).Puzzle, 0);

    TPuzzleAhead calledOff;
    calledOff.Start(start, random, {4, 5, 6});
    calledOff.Take(size == 4 ? 5 : 4);
    const TPuzzleAhead::TResult result = calledOff.Take(size);
    ExpectSame(expected, result.Puzzle, 0);
    EXPECT_EQ(WordsAhead(expectedRandom), WordsAhead(result.Random));
  }
}

using TEndlessAhead = TPuzzleAheadOf<TEndless6x6>;

TEST(PuzzleAhead, TheEndlessSourceReallyNeverEnds) {
  TPuzzle puzzle;
  puzzle.PuzzleSize = 6;
  TEndless6x6 source;
  int32_t attempts = 0;
  EXPECT_FALSE(GeneratePuzzleUnlessStopped(puzzle, source, [&] { return ++attempts > 10000; }));
}

// Only a stop can end the endless 6 x 6, so each of these returns only if it stopped it.
TEST(PuzzleAhead, TakingOneSizeCallsOffTheOthers) {
  TEndlessAhead ahead;
  ahead.Start(TPuzzle{}, TEndless6x6{}, {4, 5, 6});
  TPuzzle expected;
  expected.PuzzleSize = 4;
  TEndless6x6 expectedSource;
  GeneratePuzzle(expected, expectedSource);
  ExpectSame(expected, ahead.Take(4).Puzzle, 0);
  EXPECT_FALSE(ahead.Ready(6));
  ahead.Start(TPuzzle{}, TEndless6x6{}, {6}); // joins the called-off worker
  EXPECT_FALSE(ahead.Ready(6));
}

TEST(PuzzleAhead, DestructionAndReplacementStopTheWorkUnderWay) {
  {
    TEndlessAhead ahead;
    ahead.Start(TPuzzle{}, TEndless6x6{}, {4, 5, 6});
  }
  TEndlessAhead replaced;
  replaced.Start(TPuzzle{}, TEndless6x6{}, {4, 5, 6});
  TEndlessAhead other;
  other.Start(TPuzzle{}, TEndless6x6{}, {6});
  replaced = std::move(other);
  EXPECT_FALSE(replaced.Ready(6));
}

// The workers, polled from the thread that started them while they run.
TEST(PuzzleAhead, ReadyAndWaitWhileTheWorkRuns) {
  TGameRandom random;
  random.SeedRandom(3);
  TPuzzleAhead ahead;
  ahead.Start(TPuzzle{}, random, {4, 5, 6});
  while (!ahead.Ready(4))
    std::this_thread::yield();
  ahead.Wait();
  for (const int32_t size : {4, 5, 6})
    EXPECT_TRUE(ahead.Ready(size));
  EXPECT_EQ(5, ahead.Take(5).Puzzle.PuzzleSize);
  EXPECT_FALSE(ahead.Ready(5)); // taken
}

// Every thread of the work ahead, the slot's and the grid's, runs at a background priority
// once it has started; the thread that started them keeps its own.
TEST(PuzzleAhead, ItsThreadsRunAtABackgroundPriorityAndTheStartersDoesNot) {
  struct TThreads {
    std::mutex Lock;
    std::vector<pid_t> Ids;
  };
  auto threads = std::make_shared<TThreads>();
  TGridWorkers workers = TGridWorkers::Of(3);
  workers.StartThread = [threads](std::function<void()> work) {
    return std::thread([threads, work = std::move(work)] {
      {
        std::lock_guard lock(threads->Lock);
        threads->Ids.push_back(gettid());
      }
      work();
    });
  };
  const pid_t self = gettid();
  errno = 0;
  const int ownNice = getpriority(PRIO_PROCESS, static_cast<id_t>(self));
  ASSERT_EQ(errno, 0);
  const int ownPolicy = sched_getscheduler(self);
  {
    // Each thread lowers its priority before it draws: held at its first word, all have.
    THold hold(std::this_thread::get_id(), THold::TUntil::Released);
    TRandom<THeldWords> random{THeldWords(&hold)};
    random.SeedRandom(2021);
    TPuzzleAheadOf<TRandom<THeldWords>> ahead(workers);
    struct TLetGo { // before the work ahead joins its workers
      THold& Hold;
      ~TLetGo() { Hold.Release(); }
    } letGo{hold};
    ahead.Start(TPuzzle{}, random, {6});
    for (uint32_t holding; (holding = hold.Holding.load()) < 3;)
      hold.Holding.wait(holding);
    std::lock_guard lock(threads->Lock);
    ASSERT_EQ(threads->Ids.size(), 3u); // the slot's, and two beside it in the grid search
    for (const pid_t thread : threads->Ids) {
      errno = 0;
      EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(thread)),
                std::max(ownNice, BackgroundNice))
          << "thread " << thread;
      EXPECT_EQ(errno, 0);
      EXPECT_EQ(sched_getscheduler(thread), ownPolicy) << "thread " << thread;
    }
  }
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(self)), ownNice);
  EXPECT_EQ(sched_getscheduler(self), ownPolicy);
}

// The thread that takes a 6 x 6 never waits for the worker making it, which runs at a lower
// priority and may be kept off its CPU for long: one that has not begun, here in an hour's
// pause, is called off and the puzzle made on the spot; one held still in its search is
// helped, and the puzzle finished by the thread that takes it.
TEST(PuzzleAhead, TakingNeverWaitsForItsWorker) {
  TGameRandom random;
  random.SeedRandom(91);
  TPuzzle expected;
  expected.PuzzleSize = 6;
  TGameRandom expectedRandom = random;
  GeneratePuzzle(expected, expectedRandom);
  {
    TPuzzleAhead ahead(TGridWorkers::Of(1));
    ahead.Start(TPuzzle{}, random, {6}, std::chrono::hours(1));
    const TPuzzleAhead::TResult made = ahead.Take(6);
    ExpectSame(expected, made.Puzzle, 0);
    EXPECT_EQ(WordsAhead(expectedRandom), WordsAhead(made.Random));
  }
  for (const int32_t threads : {1, 3}) {
    SCOPED_TRACE(threads);
    using THeldAhead = TPuzzleAheadOf<TRandom<THeldWords>>;
    THold hold(std::this_thread::get_id(), THold::TUntil::Released);
    TRandom<THeldWords> held{THeldWords(&hold)};
    held.SeedRandom(91);
    THeldAhead ahead(TGridWorkers::Of(threads));
    struct TLetGo { // before the work ahead joins its worker
      THold& Hold;
      ~TLetGo() { Hold.Release(); }
    } letGo{hold};
    ahead.Start(TPuzzle{}, held, {6});
    for (uint32_t holding; (holding = hold.Holding.load()) < 1;)
      hold.Holding.wait(holding);
    const THeldAhead::TResult made = ahead.Take(6);
    ExpectSame(expected, made.Puzzle, 0);
    EXPECT_EQ(made.Random.Source().Source(), expectedRandom.Source());
    EXPECT_GT(hold.FreeDrawn.load(), 0u);
  }
}

} // namespace
