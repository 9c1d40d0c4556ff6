// The game's own instance of the puzzle generator, and its out-of-line helper.
#include "generator.h"

namespace generator_detail {

bool DifferencePairLeft(const TPuzzle& puzzle, size_t count) {
  const int32_t n = puzzle.PuzzleSize;
  const TGrid& s = puzzle.Solution;
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      if (c + 1 < n && s[r][c] > s[r][c + 1] && !PairTaken(puzzle.Operators, count, r, c, r, c + 1))
        return true;
      if (r + 1 < n && s[r][c] > s[r + 1][c] && !PairTaken(puzzle.Operators, count, r, c, r + 1, c))
        return true;
    }
  }
  return false;
}

} // namespace generator_detail

template void GeneratePuzzle(TPuzzle&, TGameRandom&);
