// The grid stage on several threads, with exactly the grid and the words left of one thread.
#pragma once

#include "generator.h"
#include "helpwanted.h"
#include "puzzle.h"
#include "workerplacement.h"
#include "workerpool.h"
#include "xoshirojump.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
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

  int32_t Count = 1; // the calling thread is one of them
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
    if (segmentWords != DefaultSegmentWords)
      workers.Segment = {segmentWords, xoshiro_jump::JumpFor(segmentWords)};
    return workers;
  }

  uint64_t SegmentWords() const { return Segment.Words; }
  const xoshiro_jump::TJump& SegmentJump() const { return Segment.Jump; }

private:
  struct TSegmentLength {
    uint64_t Words;
    xoshiro_jump::TJump Jump; // xoshiro_jump::JumpFor(Words)
  };
  // Worked out once, on first use: at compile time it is past clang's step limit.
  static const TSegmentLength& DefaultSegment() {
    static const TSegmentLength segment{DefaultSegmentWords,
                                        xoshiro_jump::JumpFor(DefaultSegmentWords)};
    return segment;
  }

  TSegmentLength Segment = DefaultSegment();
};

// What one search did, for tests and benchmarks.
struct TGridSearchStats {
  int32_t Threads = 0;         // that took part, the calling one included
  int32_t Helpers = 0;         // waiting threads that joined it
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

// Where a thread that waits for a grid joins its search, and finds the grid once it is
// found, so that it never waits for the searching thread to hand it over.
template <class TRandomSource> struct TGridHelp {
  THelpWanted Wanted;
  // Written by the thread that finds the grid, before any helper leaves the search:
  bool Found = false;
  generator_detail::TColumnsOfValues Columns{};
  TRandomSource After;
};

namespace grid_search_detail {

// A random source that knows how many words it has drawn since the start. Every draw takes
// exactly one word (TRandom::RandomBelow), so the draws counted here are words, and a
// segment's start, a jump of k segments' words, is the chain's draw k times that.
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
              const TWorkerPlacement* placement, std::stop_token stop,
              TGridHelp<TRandomSource>* help)
      : Size(size), Workers(workers), Placement(placement), Stop(std::move(stop)), HelpDesk(help),
        SegmentStart(random), Entry{random, 0} {}

  // True, with the sound attempt's columns and the words after it, unless stopped or called
  // off. While it runs, threads that wait for it may join through the help given. An
  // exception of any of its threads ends the search and comes out here.
  bool Run(generator_detail::TColumnsOfValues& columns, TRandomSource& after,
           TGridSearchStats& stats) {
    THelpWanted* const helpWanted = HelpDesk ? &HelpDesk->Wanted : nullptr;
    {
      std::optional<TWorkerPool> own;
      TWorkerPool& pool = Workers.Pool ? *Workers.Pool : own.emplace(Workers.StartThread);
      const std::function<void()> work = [this] {
        if (Placement && !Workers.Pool)
          Placement->LeaveStarterCpu(); // a pool's threads have left their starter's CPU
        EndingOnThrow([this] { Work(); });
      };
      const std::function<void()> help = [this] { EndingOnThrow([this] { Help(); }); };
      if (helpWanted && !helpWanted->Open(help))
        return false;         // the thread that waits makes it itself
      struct TWaitForOthers { // also when this thread's own work throws
        TGridSearch& Search;
        TWorkerPool& Pool;
        THelpWanted* HelpWanted;
        bool Waited = false;
        ~TWaitForOthers() {
          if (Waited)
            return;
          Search.Finish();
          if (HelpWanted)
            HelpWanted->Withdraw();
          try {
            Pool.Wait();
          } catch (...) { // this thread's own exception is on its way out
          }
        }
      } others{*this, pool, helpWanted};
      stats.Threads = 1 + (Workers.Count > 1 ? pool.Start(Workers.Count - 1, work) : 0);
      EndingOnThrow([this] { Work(); });
      others.Waited = true;
      Finish();
      if (helpWanted)
        helpWanted->Withdraw();
      pool.Wait(); // rethrows a worker's exception
    }
    stats.Helpers = HelpersCount;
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

  // Crossed by the chain from the start already: whoever follows it is wasting its time.
  bool Overtaken(uint64_t k) const { return Frontier.load(std::memory_order_relaxed) > k; }

  void Finish() {
    {
      std::lock_guard lock(Lock);
      Done.store(true, std::memory_order_relaxed);
    }
    Changed.notify_all();
  }

  // A thread whose work throws ends the search, so that the others do not wait for a
  // segment it will never bring.
  template <class TWork> void EndingOnThrow(const TWork& work) {
    try {
      work();
    } catch (...) {
      Finish();
      throw;
    }
  }

  // A worker: claims the next segment, follows a chain through it, and merges what is done.
  void Work() {
    TSegment<TRandomSource> segment;
    segment.Starts.reserve(KeptStarts);
    std::unique_lock lock(Lock);
    for (;;) {
      Changed.wait(lock, Stop, [&] { return Ended() || MayClaim(); });
      if (Ended())
        return;
      FollowNext(lock, segment);
    }
  }

  // Far ahead of the chain's frontier a segment is likely wasted: a worker waits for the
  // frontier there.
  bool MayClaim() const {
    return Claimed <
           Frontier.load(std::memory_order_relaxed) + 2 * static_cast<uint64_t>(Workers.Count) + 2;
  }

  // With the lock held: the next segment claimed, its chain followed, and merged if it can be.
  void FollowNext(std::unique_lock<std::mutex>& lock, TSegment<TRandomSource>& segment) {
    const uint64_t k = Claimed++;
    TPlacedRandom from{SegmentStart, k * Workers.SegmentWords()};
    SegmentStart.Jump(Workers.SegmentJump());
    if (k == Frontier.load(std::memory_order_relaxed) && !Merging)
      from = Entry; // the chain's own entry is known: nothing to meet, nothing to waste
    lock.unlock();
    FollowChain(k, std::move(from), segment); // abandoned at once when a helper is past k
    lock.lock();
    if (segment.Abandoned || Overtaken(k))
      return;
    Ready.emplace(k, segment);
    if (!Merging)
      Merge(lock);
  }

  void FollowChain(uint64_t k, TPlacedRandom from, TSegment<TRandomSource>& segment) {
    const uint64_t end = (k + 1) * Workers.SegmentWords();
    segment.Starts.clear();
    segment.Sound = segment.Abandoned = false;
    const uint64_t first = from.Position;
    while (from.Position < end) {
      if (Ended() || Overtaken(k)) {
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
    TCrossing crossing;
    while (!Ended()) {
      const auto done = Ready.find(Frontier);
      if (done == Ready.end())
        break;
      const TSegment<TRandomSource> segment = std::move(done->second);
      Ready.erase(done);
      crossing.Chain = Entry;
      const uint64_t k = Frontier;
      lock.unlock();
      Cross(k, &segment, crossing);
      lock.lock();
      Take(k, crossing);
    }
    Merging = false;
  }

  // A thread that waits for the grid works as a worker does while it can, but where a worker
  // would wait, for a segment at the frontier that a slow worker or one not running holds,
  // it follows the chain from the frontier itself: with that segment when it is done, and
  // attempt by attempt when not. A crossing done first by another is dropped.
  void Help() {
    TSegment<TRandomSource> own, copy;
    own.Starts.reserve(KeptStarts);
    copy.Starts.reserve(KeptStarts);
    TCrossing crossing;
    std::unique_lock lock(Lock);
    ++HelpersCount;
    while (!Ended()) {
      const uint64_t k = Frontier.load(std::memory_order_relaxed);
      const auto done = Ready.find(k);
      if (done == Ready.end() && MayClaim()) {
        FollowNext(lock, own);
        continue;
      }
      crossing.Chain = Entry;
      const bool withSegment = done != Ready.end();
      if (withSegment)
        copy = done->second; // a merging worker may hold it as long as it likes
      lock.unlock();
      Cross(k, withSegment ? &copy : nullptr, crossing);
      lock.lock();
      Take(k, crossing);
    }
  }

  enum class TOutcome { Left, Sound, Stopped, Overtaken };

  // One thread's crossing of a segment by the chain from the start.
  struct TCrossing {
    TPlacedRandom Chain; // enters at the segment's entry; leaves at the next one's
    TOutcome Outcome = TOutcome::Left;
    generator_detail::TColumnsOfValues Columns{};
    uint64_t SoundStart = 0;
    uint64_t Walked = 0; // words drawn on the way
    bool Met = false;    // landed on the worker's chain
  };

  // The chain from the start through segment k, entering at `crossing.Chain`: attempt by
  // attempt until it lands on a start of the worker's chain, when `segment` is given, whose
  // end is then its own.
  void Cross(uint64_t k, const TSegment<TRandomSource>* segment, TCrossing& crossing) {
    const uint64_t end = (k + 1) * Workers.SegmentWords();
    TPlacedRandom& chain = crossing.Chain;
    crossing.Walked = 0;
    crossing.Met = false;
    size_t next = 0;
    for (;;) {
      if (chain.Position >= end) {
        crossing.Outcome = TOutcome::Left;
        break;
      }
      if (segment) {
        const std::vector<uint64_t>& starts = segment->Starts;
        while (next < starts.size() && starts[next] < chain.Position)
          ++next;
        if (next < starts.size() && starts[next] == chain.Position) {
          crossing.Met = true;
          if (segment->Sound) {
            crossing.Columns = segment->Columns;
            crossing.SoundStart = segment->SoundStart;
            crossing.Outcome = TOutcome::Sound;
          } else {
            crossing.Outcome = TOutcome::Left;
          }
          chain = segment->End;
          break;
        }
      }
      if (Ended()) {
        crossing.Outcome = TOutcome::Stopped;
        break;
      }
      if (Overtaken(k)) {
        crossing.Outcome = TOutcome::Overtaken;
        break;
      }
      const uint64_t start = chain.Position;
      const bool sound = generator_detail::TryLatinRows(Size, crossing.Columns, chain);
      crossing.Walked += chain.Position - start;
      if (sound) {
        crossing.SoundStart = start;
        crossing.Outcome = TOutcome::Sound;
        break;
      }
    }
    Drawn.fetch_add(crossing.Walked, std::memory_order_relaxed);
  }

  // With the lock held: what a crossing of segment k found, unless another's came first.
  void Take(uint64_t k, TCrossing& crossing) {
    if (Found || Frontier.load(std::memory_order_relaxed) != k ||
        crossing.Outcome == TOutcome::Stopped || crossing.Outcome == TOutcome::Overtaken)
      return;
    Walked += crossing.Walked;
    if (crossing.Outcome == TOutcome::Left && !crossing.Met && crossing.Walked > 0)
      ++SegmentsWalked;
    if (crossing.Outcome == TOutcome::Sound) {
      Found = true;
      Answer.Columns = crossing.Columns;
      Answer.End = crossing.Chain;
      GridStart = crossing.SoundStart;
      if (HelpDesk) {
        HelpDesk->Found = true;
        HelpDesk->Columns = crossing.Columns;
        HelpDesk->After = crossing.Chain.Random;
      }
      Done.store(true, std::memory_order_relaxed);
    } else {
      Entry = crossing.Chain;
      Frontier.store(k + 1, std::memory_order_relaxed);
      Ready.erase(Ready.begin(), Ready.lower_bound(k + 1)); // left by workers overtaken
    }
    Changed.notify_all();
  }

  const TSize Size;
  const TGridWorkers& Workers;
  const TWorkerPlacement* const Placement;
  const std::stop_token Stop;
  TGridHelp<TRandomSource>* const HelpDesk;

  std::mutex Lock;
  std::condition_variable_any Changed; // the frontier moved, or the search ended
  std::atomic<bool> Done{false};       // found, or every thread is to leave
  std::atomic<uint64_t> Drawn{0};
  // Written under Lock; read without it only to drop work already overtaken:
  std::atomic<uint64_t> Frontier{0}; // segments before it are crossed by the chain from the start
  // Under Lock:
  uint64_t Claimed = 0;       // segments handed out
  TRandomSource SegmentStart; // at the start of segment Claimed
  TPlacedRandom Entry;        // the chain's first attempt at or after the frontier's start
  bool Merging = false;       // a worker is merging: the others leave it to it
  std::map<uint64_t, TSegment<TRandomSource>> Ready; // done, not yet merged
  int32_t HelpersCount = 0;                          // that joined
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
// any segment length, and whatever threads join through `help`. Returns false, the grid and
// `random` untouched, when `stop` asked or a thread that waits called it off.
template <CJumpingRandom TRandomSource>
bool SearchLatinSquare(int32_t n, TGrid& solution, TRandomSource& random,
                       const TGridWorkers& workers, std::stop_token stop,
                       const TWorkerPlacement* placement = nullptr,
                       TGridSearchStats* stats = nullptr,
                       TGridHelp<TRandomSource>* help = nullptr) {
  const auto search = [&](auto size) {
    grid_search_detail::TGridSearch<decltype(size), TRandomSource> run(size, random, workers,
                                                                       placement, stop, help);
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
                            std::stop_token stop, const TWorkerPlacement* placement = nullptr,
                            TGridHelp<TRandomSource>* help = nullptr) {
  if (!SearchLatinSquare(puzzle.PuzzleSize, puzzle.Solution, random, workers, std::move(stop),
                         placement, nullptr, help))
    return false;
  DrawClues(puzzle, random);
  return true;
}

// What GeneratePuzzleSearched makes, finished on a thread that helped its search from what
// it found there.
template <class TRandomSource>
void GeneratePuzzleFound(TPuzzle& puzzle, TRandomSource& random,
                         const TGridHelp<TRandomSource>& help) {
  generator_detail::WriteLatinSquare(puzzle.PuzzleSize, help.Columns, puzzle.Solution);
  random = help.After;
  DrawClues(puzzle, random);
}

extern template bool SearchLatinSquare(int32_t, TGrid&, TGameRandom&, const TGridWorkers&,
                                       std::stop_token, const TWorkerPlacement*, TGridSearchStats*,
                                       TGridHelp<TGameRandom>*);
extern template bool GeneratePuzzleSearched(TPuzzle&, TGameRandom&, const TGridWorkers&,
                                            std::stop_token, const TWorkerPlacement*,
                                            TGridHelp<TGameRandom>*);
