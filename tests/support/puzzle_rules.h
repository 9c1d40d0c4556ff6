// Checks a generated puzzle against every rule a finished puzzle keeps; shared by the
// core's and the window's tests, the play model and the generator's fuzz target.
#pragma once

#include "check.h"
#include "check_oracle.h"
#include "puzzle.h"

#include <set>
#include <string>
#include <tuple>

// Empty when the puzzle keeps every rule, otherwise the first rule it breaks.
inline std::string PuzzleRuleBreak(const TPuzzle& p) {
  const int32_t n = p.PuzzleSize;
  if (n < 4 || n > 6)
    return "size " + std::to_string(n);
  for (int32_t i = 0; i < n; ++i) {
    int rowSeen = 0, colSeen = 0;
    for (int32_t j = 0; j < n; ++j) {
      const int32_t a = p.Solution[i][j], b = p.Solution[j][i];
      if (a < 1 || a > n || b < 1 || b > n)
        return "value out of range";
      rowSeen |= 1 << a;
      colSeen |= 1 << b;
    }
    if (rowSeen != colSeen || rowSeen != ((1 << (n + 1)) - 2))
      return "not a Latin square at line " + std::to_string(i);
  }
  const auto k = static_cast<int32_t>(p.Operators.size());
  if (static_cast<float>(k) < 1.5f * static_cast<float>(n) || k > 2 * n)
    return "clue count " + std::to_string(k);
  int32_t comparisons = 0;
  std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> pairs;
  for (int32_t q = 0; q < k; ++q) {
    const TOperator& o = p.Operators[q];
    const std::string at = " at clue " + std::to_string(q);
    const bool right = o.Row2 == o.Row1 && o.Col2 == o.Col1 + 1;
    const bool below = o.Row2 == o.Row1 + 1 && o.Col2 == o.Col1;
    if (!right && !below)
      return "cells not neighbours" + at;
    if (o.Row1 < 0 || o.Col1 < 0 || o.Row2 >= n || o.Col2 >= n)
      return "cell off the board" + at;
    if (!pairs.insert({o.Row1, o.Col1, o.Row2, o.Col2}).second)
      return "two clues on one pair" + at;
    const int32_t s1 = p.Solution[o.Row1][o.Col1], s2 = p.Solution[o.Row2][o.Col2];
    if (o.Symbol == ">" || o.Symbol == "<") {
      if (comparisons != q)
        return "comparison after a difference" + at;
      ++comparisons;
      if (o.Symbol != (s1 > s2 ? ">" : "<"))
        return "comparison symbol" + at;
    } else if (s1 <= s2 || o.Symbol != std::to_string(s1 - s2)) {
      return "difference symbol " + o.Symbol + at;
    }
  }
  const int32_t differences = k - comparisons;
  if (comparisons < n - 2 || comparisons > 2 * n - 3 || differences < n - 2 ||
      differences > 2 * n - 3)
    return "counts " + std::to_string(comparisons) + "+" + std::to_string(differences);
  if (!OracleCheck(n, p.Solution, p.Operators))
    return "the solution fails the plain check";
  if (!CheckEntries(n, p.Solution, p.Operators))
    return "the solution fails the game's check";
  return {};
}

// Empty when the generator, asked for an n x n puzzle where `before` was the grid, kept the
// size, left the cells outside n x n as they were and made a puzzle that keeps every rule.
inline std::string GeneratedPuzzleBreak(const TGrid& before, int32_t n, const TPuzzle& p) {
  if (p.PuzzleSize != n)
    return "the size changed to " + std::to_string(p.PuzzleSize);
  for (int32_t r = 0; r < MaxPuzzleSize; ++r)
    for (int32_t c = 0; c < MaxPuzzleSize; ++c)
      if ((r >= n || c >= n) && p.Solution[r][c] != before[r][c])
        return "cell " + std::to_string(r) + "," + std::to_string(c) + " outside was written";
  return PuzzleRuleBreak(p);
}
