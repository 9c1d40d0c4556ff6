// The game's puzzles: the random state, the puzzles made ahead, and what to make next.
#pragma once

#include "gridsearch.h"
#include "puzzle.h"
#include "puzzleahead.h"
#include "random.h"

#include <chrono>
#include <cstdint>
#include <utility>

// The window asks for the next puzzle of a size; the supply gives what GeneratePuzzle makes
// of the last puzzle and the random state with that size, so the same seed and the same
// sizes give the same puzzles, made ahead or not.
//
// What it makes ahead: only the 6 x 6, from the state as it stands after each puzzle and
// from the start. A 6 x 6 takes tens of milliseconds on average and now and then ten times
// that; a 5 x 5 takes a tenth of a millisecond and a 4 x 4 a few microseconds, so those are
// made on the spot, and a worker for them would only cost the main thread. When no thread
// can be had, the 6 x 6 is made on the spot too. A 6 x 6 made ahead is made by a thread for
// each CPU beside the main thread's (TGridWorkers::ForThisMachine), all off the main
// thread's CPU, with the same puzzle as one thread makes; fewer when threads are short. A
// 6 x 6 asked for while it is still being made is helped along by the thread that asks.
//
// When: the first 6 x 6 at once, as the window needs it before it is first shown. The one
// after it waits for a pause, so that its worker does not slow down the window's first
// show and paint, tens of milliseconds of fonts, widgets and the native window; nobody asks
// for the next puzzle that soon, and one asked for in the pause is made on the spot. Later
// ones start at once: a New only redraws the board, and tests that play fast would find
// every 6 x 6 still in its pause.
//
// Not thread-safe itself: one thread asks.
template <class TRandomSource> class TPuzzleSupplyOf {
public:
  static constexpr int32_t SizeMadeAhead = 6;
  static constexpr std::chrono::milliseconds PauseAfterFirst{100};

  // `random` as seeded; the first 6 x 6 is started at once, on `gridWorkers` threads.
  explicit TPuzzleSupplyOf(TRandomSource random,
                           TGridWorkers gridWorkers = TGridWorkers::ForThisMachine())
      : Random(std::move(random)), Ahead(std::move(gridWorkers)) {
    Ahead.Start(Last, Random, {SizeMadeAhead});
  }

  // The next puzzle of `size` (4, 5 or 6); the cells outside its square keep what the last
  // puzzle left there. A 6 x 6 still being made is waited for; one being made when another
  // size is asked for is called off.
  const TPuzzle& Next(int32_t size) {
    typename TPuzzleAheadOf<TRandomSource>::TResult made = Ahead.Take(size);
    Last = std::move(made.Puzzle);
    Random = std::move(made.Random);
    Ahead.Start(Last, Random, {SizeMadeAhead},
                Given++ == 0 ? PauseAfterFirst : std::chrono::milliseconds{});
    return Last;
  }

  // True when the next puzzle of `size` is made ahead and done.
  bool Ready(int32_t size) const { return Ahead.Ready(size); }

  // Until the work ahead is done.
  void Wait() const { Ahead.Wait(); }

private:
  TPuzzle Last;
  TRandomSource Random;
  int64_t Given = 0; // puzzles given so far
  TPuzzleAheadOf<TRandomSource> Ahead;
};

using TPuzzleSupply = TPuzzleSupplyOf<TGameRandom>;

// The game's supply for a run seeded with `seed`.
TPuzzleSupply SeededPuzzleSupply(uint32_t seed,
                                 TGridWorkers gridWorkers = TGridWorkers::ForThisMachine());

extern template class TPuzzleSupplyOf<TGameRandom>;
