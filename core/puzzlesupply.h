// The game's puzzles: the random state, the puzzles made ahead, and what to make next.
#pragma once

#include "puzzle.h"
#include "puzzleahead.h"
#include "random.h"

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
// can be had, the 6 x 6 is made on the spot too.
//
// Not thread-safe itself: one thread asks.
template <class TRandomSource> class TPuzzleSupplyOf {
public:
  static constexpr int32_t SizeMadeAhead = 6;

  // `random` as seeded; the first 6 x 6 is started at once.
  explicit TPuzzleSupplyOf(TRandomSource random) : Random(std::move(random)) { MakeAhead(); }

  // The next puzzle of `size` (4, 5 or 6); the cells outside its square keep what the last
  // puzzle left there. A 6 x 6 still being made is waited for; one being made when another
  // size is asked for is called off.
  const TPuzzle& Next(int32_t size) {
    typename TPuzzleAheadOf<TRandomSource>::TResult made = Ahead.Take(size);
    Last = std::move(made.Puzzle);
    Random = std::move(made.Random);
    MakeAhead();
    return Last;
  }

  // True when the next puzzle of `size` is made ahead and done.
  bool Ready(int32_t size) const { return Ahead.Ready(size); }

  // Until the work ahead is done.
  void Wait() const { Ahead.Wait(); }

private:
  void MakeAhead() { Ahead.Start(Last, Random, {SizeMadeAhead}); }

  TPuzzle Last;
  TRandomSource Random;
  TPuzzleAheadOf<TRandomSource> Ahead;
};

using TPuzzleSupply = TPuzzleSupplyOf<TGameRandom>;

// The game's supply for a run seeded with `seed`.
TPuzzleSupply SeededPuzzleSupply(uint32_t seed);

extern template class TPuzzleSupplyOf<TGameRandom>;
