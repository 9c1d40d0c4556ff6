// The generator written as plainly as possible, draw by draw in the same order: the
// reference that the generator's exact tests and the plain benchmark run.
#pragma once

#include "puzzle.h"

#include <cstdint>
#include <string>

// Stages A and B written as plainly as possible: clear, then rows 0..n-2, values 1..n,
// a column drawn until free in the row, a clash test over all rows; after a clash the
// remaining values still draw against the row as it stood, later rows are skipped, and
// the grid starts again. The last row is what each column lacks.
template <class TRandomSource>
void ReferenceLatinSquare(int32_t n, TGrid& s, TRandomSource& random) {
  bool sound = false;
  while (!sound) {
    for (int32_t r = 0; r < n; ++r)
      for (int32_t c = 0; c < n; ++c)
        s[r][c] = 0;
    sound = true;
    for (int32_t i = 0; i < n - 1; ++i) {
      if (!sound)
        continue;
      for (int32_t v = 1; v <= n; ++v) {
        int32_t c;
        do {
          c = random.RandomBelow(n);
        } while (s[i][c] != 0);
        for (int32_t r = 0; r < n; ++r)
          if (s[r][c] == v)
            sound = false;
        if (sound)
          s[i][c] = v;
      }
    }
  }
  for (int32_t c = 0; c < n; ++c) {
    int32_t sum = 0;
    for (int32_t r = 0; r < n - 1; ++r)
      sum += s[r][c];
    s[n - 1][c] = n * (n + 1) / 2 - sum;
  }
}

// Stages C to F, and the way out of a dead end: when a difference clue has no free pair
// with a larger first number left, counts and clues are drawn again on the same grid.
template <class TRandomSource> void ReferenceClues(TPuzzle& p, TRandomSource& random) {
  const int32_t n = p.PuzzleSize;
  const TGrid& s = p.Solution;
  auto taken = [&](size_t q, int32_t r1, int32_t c1, int32_t r2, int32_t c2) {
    for (size_t i = 0; i < q; ++i) {
      const TOperator& o = p.Operators[i];
      if (o.Row1 == r1 && o.Col1 == c1 && o.Row2 == r2 && o.Col2 == c2)
        return true;
    }
    return false;
  };
  auto differenceLeft = [&](size_t q) {
    for (int32_t r = 0; r < n; ++r)
      for (int32_t c = 0; c < n; ++c)
        if ((c + 1 < n && s[r][c] > s[r][c + 1] && !taken(q, r, c, r, c + 1)) ||
            (r + 1 < n && s[r][c] > s[r + 1][c] && !taken(q, r, c, r + 1, c)))
          return true;
    return false;
  };
  for (;;) {
    int32_t comparisons, differences;
    do {
      comparisons = random.RandomBelow(n) + n - 2;
      differences = random.RandomBelow(n) + n - 2;
    } while (1.5f * static_cast<float>(n) > static_cast<float>(comparisons + differences) ||
             comparisons + differences > 2 * n);
    p.Operators.assign(static_cast<size_t>(comparisons + differences), TOperator{});
    bool deadEnd = false;
    for (size_t q = 0; q < p.Operators.size() && !deadEnd; ++q) {
      const bool difference = q >= static_cast<size_t>(comparisons);
      if (difference && !differenceLeft(q)) {
        deadEnd = true;
        break;
      }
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
        if (taken(q, r1, c1, r2, c2))
          continue;
        const int32_t a = s[r1][c1], b = s[r2][c2];
        p.Operators[q] = {difference ? std::to_string(a - b) : std::string(a > b ? ">" : "<"), r1,
                          c1, r2, c2};
        break;
      }
    }
    if (!deadEnd)
      return;
  }
}
