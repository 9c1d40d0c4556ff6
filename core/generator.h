// The puzzle generator: a random Latin square and its comparison and difference clues.
#pragma once

#include "puzzle.h"
#include "random.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

struct TClueCounts {
  int32_t Comparisons = 0;
  int32_t Differences = 0;
};

// The stop test of a generation that nobody cancels; it folds away.
struct TNeverStop {
  constexpr bool operator()() const { return false; }
};

namespace generator_detail {

// Millions of draws go into one 6 x 6 grid, so a draw is kept free of unpredictable
// branches: the free test and the updates are bit operations, and the jumps are the
// end of a row and the clash, each taken about once per row. A draw does as little as
// it can: a column drawn again is already in `filledColumns`, so its bit is set whether
// the draw was free or not; `columnValues` takes a row only once it is complete, as the
// clash test of a free column cannot see the row's own values anyway; and row 0, which
// cannot clash and takes half of the draws, has a loop of its own.
//
// TSize is int32_t or a std::integral_constant: with the size a constant, the scaling
// of each draw and the loop bounds fold into the code.

// [row][v]: the column of v in rows 0..n-2 of a sound attempt.
using TColumnsOfValues = std::array<std::array<uint32_t, MaxPuzzleSize + 1>, MaxPuzzleSize>;

// One grid attempt, from wherever the words stand: true when rows 0..n-2 came out sound.
// It draws the same words whatever came before it, so the attempts form one chain through
// the words, each starting where the one before it ended.
// Always inlined, so that the words' state stays in registers wherever it is called from.
template <class TSize, class TRandomSource>
[[gnu::always_inline]] inline bool TryLatinRows(TSize size, TColumnsOfValues& columnOf,
                                                TRandomSource& random) {
  const int32_t n = size;
  uint64_t columnValues = 0;  // bit 8c + v: an earlier row holds v in column c
  uint32_t filledColumns = 0; // bit c: this row holds a value in column c
  if (n > 1) {                // a 1 x 1 grid has no row to draw
    for (int32_t v = 1; v <= n;) {
      const auto c = static_cast<uint32_t>(random.RandomBelow(n));
      const uint32_t free = ~(filledColumns >> c) & 1u;
      filledColumns |= 1u << c;
      columnOf[0][v] = c; // the last draw of v is the free one
      v += static_cast<int32_t>(free);
    }
    for (int32_t w = 1; w <= n; ++w)
      columnValues |= uint64_t{1} << (8 * columnOf[0][w] + static_cast<uint32_t>(w));
  }
  for (int32_t row = 1; row < n - 1; ++row) {
    filledColumns = 0;
    int32_t v = 1;
    while (v <= n) {
      const auto c = static_cast<uint32_t>(random.RandomBelow(n));
      const uint32_t free = ~(filledColumns >> c) & 1u;
      const uint32_t bit = 8 * c + static_cast<uint32_t>(v);
      if (free & static_cast<uint32_t>(columnValues >> bit)) {
        // The values after v still draw, against the row as it stood at the clash.
        for (int32_t w = v + 1; w <= n;)
          w += static_cast<int32_t>(~(filledColumns >> random.RandomBelow(n)) & 1u);
        return false;
      }
      filledColumns |= 1u << c;
      columnOf[row][v] = c;
      v += static_cast<int32_t>(free);
    }
    for (int32_t w = 1; w <= n; ++w)
      columnValues |= uint64_t{1} << (8 * columnOf[row][w] + static_cast<uint32_t>(w));
  }
  return true;
}

// Writes the n x n square of a sound attempt: its rows, and the last row what each column lacks.
template <class TSize>
void WriteLatinSquare(TSize size, const TColumnsOfValues& columnOf, TGrid& solution) {
  const int32_t n = size;
  for (int32_t i = 0; i < n - 1; ++i)
    for (int32_t w = 1; w <= n; ++w)
      solution[i][columnOf[i][w]] = w;
  const int32_t fullColumnSum = n * (n + 1) / 2;
  for (int32_t j = 0; j < n; ++j) {
    int32_t sum = 0;
    for (int32_t i = 0; i < n - 1; ++i)
      sum += solution[i][j];
    solution[n - 1][j] = fullColumnSum - sum;
  }
}

// `stop` is asked once per grid attempt, a few microseconds apart at most; false means it
// stopped the fill.
template <class TSize, class TRandomSource, class TStop>
bool FillLatinSquareOf(TSize size, TGrid& solution, TRandomSource& random, const TStop& stop) {
  TColumnsOfValues columnOf;
  do {
    if (stop())
      return false;
  } while (!TryLatinRows(size, columnOf, random));
  WriteLatinSquare(size, columnOf, solution);
  return true;
}

} // namespace generator_detail

// Fills the n x n part of the grid with a uniformly random Latin square over 1..n.
// Rows 0..n-2 are drawn as whole-grid attempts; a row places 1, 2, ... n in turn,
// each in a column drawn again and again until it is free in that row, and a value
// that its column already holds spoils the attempt. The spoiled row still draws a
// column for each of its remaining values, as it stood at the clash, and the rows
// after it are skipped. The last row is what each column lacks. Cells outside
// n x n are left alone.
// Returns false, the grid unfinished, when `stop` asked for it.
template <class TRandomSource, class TStop = TNeverStop>
bool FillLatinSquare(int32_t n, TGrid& solution, TRandomSource& random, const TStop& stop = {}) {
  using generator_detail::FillLatinSquareOf;
  switch (n) {
  case 4:
    return FillLatinSquareOf(std::integral_constant<int32_t, 4>{}, solution, random, stop);
  case 5:
    return FillLatinSquareOf(std::integral_constant<int32_t, 5>{}, solution, random, stop);
  case 6:
    return FillLatinSquareOf(std::integral_constant<int32_t, 6>{}, solution, random, stop);
  default:
    return FillLatinSquareOf(n, solution, random, stop);
  }
}

// Draws the two clue counts, each n-2 plus a draw below n, until their sum lies
// between 1.5 n and 2 n.
template <class TRandomSource> TClueCounts DrawClueCounts(int32_t n, TRandomSource& random) {
  const float leastCount = 1.5f * static_cast<float>(n);
  for (;;) {
    const int32_t comparisons = random.RandomBelow(n) + n - 2;
    const int32_t differences = random.RandomBelow(n) + n - 2;
    const int32_t sum = comparisons + differences;
    if (!(leastCount > static_cast<float>(sum)) && sum <= 2 * n)
      return {comparisons, differences};
  }
}

namespace generator_detail {

inline bool PairTaken(const TOperators& ops, size_t count, int32_t r1, int32_t c1, int32_t r2,
                      int32_t c2) {
  for (size_t p = 0; p < count; ++p) {
    const TOperator& o = ops[p];
    if (o.Row1 == r1 && o.Col1 == c1 && o.Row2 == r2 && o.Col2 == c2)
      return true;
  }
  return false;
}

// True when some pair not yet holding one of the first `count` clues has a larger first number.
bool DifferencePairLeft(const TPuzzle& puzzle, size_t count);

} // namespace generator_detail

// Writes the clue list for counts already drawn: comparisons first, then differences.
// Returns false, with the list partly written, when a difference clue finds no free
// pair whose first cell holds the larger number: no try could ever be accepted.
template <class TRandomSource>
bool PlaceClues(TPuzzle& puzzle, TClueCounts counts, TRandomSource& random) {
  const int32_t n = puzzle.PuzzleSize;
  const TGrid& s = puzzle.Solution;
  TOperators& ops = puzzle.Operators;
  ops.resize(static_cast<size_t>(counts.Comparisons + counts.Differences));
  for (size_t q = 0; q < ops.size(); ++q) {
    const bool difference = q >= static_cast<size_t>(counts.Comparisons);
    if (difference && !generator_detail::DifferencePairLeft(puzzle, q))
      return false;
    for (;;) {
      const int32_t r1 = random.RandomBelow(n);
      const int32_t c1 = random.RandomBelow(n);
      const int32_t k = random.RandomBelow(2);
      const int32_t r2 = k == 0 ? r1 : r1 + 1;
      const int32_t c2 = k == 0 ? c1 + 1 : c1;
      if (r2 > n - 1 || c2 > n - 1)
        continue;
      if (difference && !(s[r1][c1] > s[r2][c2]))
        continue;
      if (generator_detail::PairTaken(ops, q, r1, c1, r2, c2))
        continue;
      TOperator& o = ops[q];
      o.Row1 = r1;
      o.Col1 = c1;
      o.Row2 = r2;
      o.Col2 = c2;
      if (difference)
        o.Symbol = std::to_string(s[r1][c1] - s[r2][c2]);
      else
        o.Symbol.assign(1, s[r1][c1] > s[r2][c2] ? '>' : '<');
      break;
    }
  }
  return true;
}

// Stages C to F on a finished grid: the counts, then the clues. On a dead end, counts and
// clues are drawn afresh on the same grid. That always can succeed: the n cells holding n
// alone start 2(n-1) pairs with a larger first number, more than the fewest difference
// clues (n-2).
template <class TRandomSource> void DrawClues(TPuzzle& puzzle, TRandomSource& random) {
  while (!PlaceClues(puzzle, DrawClueCounts(puzzle.PuzzleSize, random), random)) {
  }
}

// GeneratePuzzle for work that may be called off: `stop` is asked once per grid
// attempt. Returns false when it stopped; the puzzle and the random state are then
// half-way and fit only to be thrown away.
template <class TRandomSource, class TStop>
bool GeneratePuzzleUnlessStopped(TPuzzle& puzzle, TRandomSource& random, const TStop& stop) {
  const int32_t n = puzzle.PuzzleSize;
  if (!FillLatinSquare(n, puzzle.Solution, random, stop))
    return false;
  DrawClues(puzzle, random);
  return true;
}

// Replaces the n x n part of Solution and all of Operators, n = puzzle.PuzzleSize
// (4, 5 or 6). The same words give the same puzzle.
template <class TRandomSource> void GeneratePuzzle(TPuzzle& puzzle, TRandomSource& random) {
  GeneratePuzzleUnlessStopped(puzzle, random, TNeverStop{});
}

extern template void GeneratePuzzle(TPuzzle&, TGameRandom&);
