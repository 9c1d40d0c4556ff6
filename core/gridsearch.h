// The grid stage on several threads, with exactly the grid and the words left of one thread.
#pragma once

#include "generator.h"
#include "puzzle.h"
#include "workerplacement.h"
#include "workerpool.h"
#include "xoshirojump.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

// A 6 x 6 grid is a rejection search through millions of words. An attempt draws the same
// words wherever it starts, so the attempts form one chain through the word stream, each
// starting at the word after the one before it ended, and the grid is the first sound
// attempt on the chain from the start. The stream is cut into segments of a fixed length;
// the words can jump to any segment's start in 128 steps. A worker follows a chain of
// its own from a segment's start. Two chains that start a few words apart meet within a
// few attempts (3 at the median, 45 at most in 20,000 tries) and then agree, so the chain
// from the start is known segment by segment: it enters a segment, is followed attempt by
// attempt until it lands on a start of that segment's worker, and from there on it is the
// worker's chain. Its first sound attempt is the grid; the words after it are those one
// thread leaves.

// How many threads make a grid, and how.
struct TGridWorkers {
  // 2^15 words, about 90 us of work: the chains meet a hundred or so words into a segment,
  // and the work after the grid is found is at most a segment per worker.
  static constexpr uint64_t DefaultSegmentWords = uint64_t{1} << 15;
  // Worked out once, on first use: at compile time it is past clang's step limit.
  static const xoshiro_jump::TJump& DefaultSegmentJump() {
    static const xoshiro_jump::TJump jump = xoshiro_jump::JumpFor(DefaultSegmentWords);
    return jump;
  }

  int32_t Count = 1; // the calling thread is one of them
  uint64_t SegmentWords = DefaultSegmentWords;
  xoshiro_jump::TJump SegmentJump = DefaultSegmentJump(); // xoshiro_jump::JumpFor(SegmentWords)
  TThreadStarter StartThread = StartStdThread;
  // Threads kept from one search to the next; without one, each search starts its own.
  std::shared_ptr<TWorkerPool> Pool;

  // Beyond 8 the work after the grid is found, up to a segment per thread, grows while the
  // time saved shrinks.
  static constexpr int32_t GreatestCount = 8;

  // A thread for each CPU beside the calling one's, at least one and at most GreatestCount.
  static TGridWorkers ForThisMachine() {
    return Of(std::clamp<int32_t>(TWorkerPlacement::CpusBeside(), 1, GreatestCount)).Pooled();
  }

  // This with a pool of its own, whose threads take StartThread and leave the calling
  // thread's CPU.
  TGridWorkers& Pooled() {
    Pool = std::make_shared<TWorkerPool>(StartThread, TWorkerPlacement());
    return *this;
  }

  // `count` threads over segments of `segmentWords` words.
  static TGridWorkers Of(int32_t count, uint64_t segmentWords = DefaultSegmentWords) {
    TGridWorkers workers;
    workers.Count = count;
    workers.SegmentWords = segmentWords;
    if (segmentWords != DefaultSegmentWords)
      workers.SegmentJump = xoshiro_jump::JumpFor(segmentWords);
    return workers;
  }
};

// What one search did, for tests and benchmarks.
struct TGridSearchStats {
  int32_t Threads = 0;         // that took part, the calling one included
  uint64_t Segments = 0;       // followed by the chain from the start, the grid's included
  uint64_t SegmentsWalked = 0; // the chain crossed without meeting its worker's
  uint64_t WordsDrawn = 0;     // by every thread
  uint64_t WordsWalked = 0;    // along the chain from the start, before meeting a worker's
  uint64_t GridStart = 0;      // the first word of the sound attempt
  uint64_t GridEnd = 0;        // the word after it: what one thread draws for the grid
};

template <class TRandomSource>
concept CJumpingRandom = requires(TRandomSource& random, const xoshiro_jump::TJump& jump) {
  random.Jump(jump);
  random.RandomBelow(int32_t{6});
};

namespace grid_search_detail {

// A random source that knows how many words it has drawn since the start.
template <class TRandomSource> struct TPlaced {
  TRandomSource Random;
  uint64_t Position = 0;

  int32_t RandomBelow(int32_t n) {
    ++Position;
    return Random.RandomBelow(n);
  }
};

template <class TRandomSource> struct TSegment {
  std::vector<uint64_t> Starts; // the first attempt starts of the worker's chain, ascending
  bool Sound = false;           // its last attempt was sound
  bool Abandoned = false;       // stopped half-way
  uint64_t SoundStart = 0;
  TPlaced<TRandomSource> End; // the next attempt's start, or the word after the sound attempt
  generator_detail::TColumnsOfValues Columns{};
};

template <class TSize, class TRandomSource> class TGridSearch {
public:
  using TPlacedRandom = TPlaced<TRandomSource>;

  TGridSearch(TSize size, const TRandomSource& random, const TGridWorkers& workers,
              const TWorkerPlacement* placement, std::stop_token stop)
      : Size(size), Workers(workers), Placement(placement), Stop(std::move(stop)),
        SegmentStart(random), Entry{random, 0} {}

  // True, with the sound attempt's columns and the words after it, unless stopped.
  bool Run(generator_detail::TColumnsOfValues& columns, TRandomSource& after,
           TGridSearchStats& stats) {
    {
      std::optional<TWorkerPool> own;
      TWorkerPool& pool = Workers.Pool ? *Workers.Pool : own.emplace(Workers.StartThread);
      const std::function<void()> help = [this] {
        if (Placement && !Workers.Pool)
          Placement->LeaveStarterCpu(); // a pool's threads have left their starter's CPU
        Work();
      };
      struct TWaitForHelpers { // also when this thread's own work throws
        TGridSearch& Search;
        TWorkerPool& Pool;
        ~TWaitForHelpers() {
          Search.Finish();
          Pool.Wait();
        }
      } wait{*this, pool};
      stats.Threads = 1 + (Workers.Count > 1 ? pool.Start(Workers.Count - 1, help) : 0);
      Work();
    }
    stats.Segments = Frontier + (Found ? 1 : 0);
    stats.SegmentsWalked = SegmentsWalked;
    stats.WordsDrawn = Drawn.load(std::memory_order_relaxed);
    stats.WordsWalked = Walked;
    if (!Found)
      return false;
    stats.GridStart = GridStart;
    stats.GridEnd = Answer.End.Position;
    columns = Answer.Columns;
    after = Answer.End.Random;
    return true;
  }

private:
  // A chain needs only its first starts kept: it meets the one from the start long before.
  static constexpr size_t KeptStarts = 512;

  bool Ended() const { return Done.load(std::memory_order_relaxed) || Stop.stop_requested(); }

  void Finish() {
    {
      std::lock_guard lock(Lock);
      Done.store(true, std::memory_order_relaxed);
    }
    Changed.notify_all();
  }

  // A worker: claims the next segment, follows a chain through it, and merges what is done.
  void Work() {
    TSegment<TRandomSource> segment;
    segment.Starts.reserve(KeptStarts);
    std::unique_lock lock(Lock);
    for (;;) {
      // Far ahead of the chain's frontier a segment is likely wasted; wait for the frontier.
      const uint64_t ahead = 2 * static_cast<uint64_t>(Workers.Count) + 2;
      Changed.wait(lock, Stop, [&] { return Ended() || Claimed < Frontier + ahead; });
      if (Ended())
        return;
      const uint64_t k = Claimed++;
      TPlacedRandom from{SegmentStart, k * Workers.SegmentWords};
      SegmentStart.Jump(Workers.SegmentJump);
      if (k == Frontier && !Merging)
        from = Entry; // the chain's own entry is known: nothing to meet, nothing to waste
      lock.unlock();
      FollowChain(k, std::move(from), segment);
      lock.lock();
      if (segment.Abandoned)
        continue;
      Ready.emplace(k, segment);
      if (!Merging)
        Merge(lock);
    }
  }

  void FollowChain(uint64_t k, TPlacedRandom from, TSegment<TRandomSource>& segment) {
    const uint64_t end = (k + 1) * Workers.SegmentWords;
    segment.Starts.clear();
    segment.Sound = segment.Abandoned = false;
    const uint64_t first = from.Position;
    while (from.Position < end) {
      if (Ended()) {
        segment.Abandoned = true;
        break;
      }
      if (segment.Starts.size() < KeptStarts)
        segment.Starts.push_back(from.Position);
      const uint64_t start = from.Position;
      if (generator_detail::TryLatinRows(Size, segment.Columns, from)) {
        segment.Sound = true;
        segment.SoundStart = start;
        break;
      }
    }
    Drawn.fetch_add(from.Position - first, std::memory_order_relaxed);
    segment.End = std::move(from);
  }

  // With the lock held and no merge under way: the chain from the start through each segment
  // done in turn, until the grid is found or the next one is not done yet.
  void Merge(std::unique_lock<std::mutex>& lock) {
    Merging = true;
    while (!Ended()) {
      const auto done = Ready.find(Frontier);
      if (done == Ready.end())
        break;
      const TSegment<TRandomSource> segment = std::move(done->second);
      Ready.erase(done);
      TPlacedRandom chain = Entry;
      const uint64_t k = Frontier;
      lock.unlock();
      const TOutcome outcome = Cross(k, segment, chain);
      lock.lock();
      if (outcome == TOutcome::Stopped)
        break;
      if (outcome == TOutcome::Sound) {
        Found = true;
        Done.store(true, std::memory_order_relaxed);
      } else {
        Entry = std::move(chain);
        ++Frontier;
      }
      Changed.notify_all();
    }
    Merging = false;
  }

  enum class TOutcome { Left, Sound, Stopped };

  // The chain from the start through segment k, entering at `chain`: attempt by attempt until
  // it lands on a start of the worker's chain, whose end is then its own. Leaves `chain` at
  // the next segment's entry; on Sound, Answer holds the grid.
  TOutcome Cross(uint64_t k, const TSegment<TRandomSource>& segment, TPlacedRandom& chain) {
    const uint64_t end = (k + 1) * Workers.SegmentWords;
    const uint64_t entered = chain.Position;
    uint64_t walked = 0;
    size_t next = 0;
    TOutcome outcome = TOutcome::Left;
    for (;;) {
      if (chain.Position >= end) {
        SegmentsWalked += chain.Position > entered ? 1 : 0;
        break;
      }
      while (next < segment.Starts.size() && segment.Starts[next] < chain.Position)
        ++next;
      if (next < segment.Starts.size() && segment.Starts[next] == chain.Position) {
        if (segment.Sound) {
          Answer.Columns = segment.Columns;
          Answer.End = segment.End;
          GridStart = segment.SoundStart;
          outcome = TOutcome::Sound;
        } else {
          chain = segment.End;
        }
        break;
      }
      if (Ended()) {
        outcome = TOutcome::Stopped;
        break;
      }
      const uint64_t start = chain.Position;
      const bool sound = generator_detail::TryLatinRows(Size, Answer.Columns, chain);
      walked += chain.Position - start;
      if (sound) {
        Answer.End = chain;
        GridStart = start;
        outcome = TOutcome::Sound;
        break;
      }
    }
    Walked += walked;
    Drawn.fetch_add(walked, std::memory_order_relaxed);
    return outcome;
  }

  const TSize Size;
  const TGridWorkers& Workers;
  const TWorkerPlacement* const Placement;
  const std::stop_token Stop;

  std::mutex Lock;
  std::condition_variable_any Changed; // the frontier moved, or the search ended
  std::atomic<bool> Done{false};       // found, or every thread is to leave
  std::atomic<uint64_t> Drawn{0};
  // Under Lock:
  uint64_t Claimed = 0;       // segments handed out
  TRandomSource SegmentStart; // at the start of segment Claimed
  uint64_t Frontier = 0;      // segments before it are crossed by the chain from the start
  TPlacedRandom Entry;        // the chain's first attempt at or after the frontier's start
  bool Merging = false;
  std::map<uint64_t, TSegment<TRandomSource>> Ready; // done, not yet merged
  // Written by the merging thread alone, read after the threads are joined:
  bool Found = false;
  uint64_t SegmentsWalked = 0;
  uint64_t Walked = 0;
  uint64_t GridStart = 0;
  struct {
    generator_detail::TColumnsOfValues Columns{};
    TPlacedRandom End;
  } Answer;
};

} // namespace grid_search_detail

// FillLatinSquare on `workers` threads, placed beside `placement`'s CPU when given: the same
// grid, and `random` left where FillLatinSquare leaves it, for any number of threads and
// any segment length. Returns false, the grid and `random` untouched, when `stop` asked.
template <CJumpingRandom TRandomSource>
bool SearchLatinSquare(int32_t n, TGrid& solution, TRandomSource& random,
                       const TGridWorkers& workers, std::stop_token stop,
                       const TWorkerPlacement* placement = nullptr,
                       TGridSearchStats* stats = nullptr) {
  const auto search = [&](auto size) {
    grid_search_detail::TGridSearch<decltype(size), TRandomSource> run(size, random, workers,
                                                                       placement, stop);
    generator_detail::TColumnsOfValues columns;
    TGridSearchStats own;
    if (!run.Run(columns, random, stats ? *stats : own))
      return false;
    generator_detail::WriteLatinSquare(size, columns, solution);
    return true;
  };
  switch (n) {
  case 4:
    return search(std::integral_constant<int32_t, 4>{});
  case 5:
    return search(std::integral_constant<int32_t, 5>{});
  case 6:
    return search(std::integral_constant<int32_t, 6>{});
  default:
    return search(n);
  }
}

// GeneratePuzzle with the grid made by SearchLatinSquare; the clues as ever, on this thread.
template <CJumpingRandom TRandomSource>
bool GeneratePuzzleSearched(TPuzzle& puzzle, TRandomSource& random, const TGridWorkers& workers,
                            std::stop_token stop, const TWorkerPlacement* placement = nullptr) {
  if (!SearchLatinSquare(puzzle.PuzzleSize, puzzle.Solution, random, workers, std::move(stop),
                         placement))
    return false;
  DrawClues(puzzle, random);
  return true;
}

extern template bool SearchLatinSquare(int32_t, TGrid&, TGameRandom&, const TGridWorkers&,
                                       std::stop_token, const TWorkerPlacement*, TGridSearchStats*);
extern template bool GeneratePuzzleSearched(TPuzzle&, TGameRandom&, const TGridWorkers&,
                                            std::stop_token, const TWorkerPlacement*);
