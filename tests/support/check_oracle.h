// A plain second check of entries against the rules and clues, written apart from the
// game's: the fuzz targets compare the game's check with it, and the window's tests and the
// play model take their verdicts from it.
#pragma once

#include "puzzle.h"

#include <cstdint>
#include <string>

// The number a difference clue's text stands for: its leading decimal digits. A value
// past 1000 can equal no difference of two entries, so counting stops there.
inline int64_t OracleDifferenceValue(const std::string& symbol) {
  int64_t value = 0;
  for (char ch : symbol) {
    if (ch < '0' || ch > '9')
      break;
    if (value <= 1000)
      value = value * 10 + (ch - '0');
  }
  return value;
}

// Equal entries break neither comparison; only cells in different rows and columns can hold them.
inline bool OracleClueHolds(const TOperator& clue, int32_t a, int32_t b) {
  const std::string& s = clue.Symbol;
  if (s == ">")
    return a >= b;
  if (s == "<")
    return a <= b;
  if (!s.empty() && s[0] >= '1' && s[0] <= '5')
    return a - b == OracleDifferenceValue(s);
  return true;
}

// Each row and each column of the n x n part holds every number 1..n once, and every clue
// holds.
inline bool OracleCheck(int32_t n, const TGrid& entries, const TOperators& clues) {
  for (int32_t line = 0; line < n; ++line) {
    bool inRow[MaxPuzzleSize + 1] = {};
    bool inColumn[MaxPuzzleSize + 1] = {};
    for (int32_t k = 0; k < n; ++k) {
      const int32_t x = entries[line][k];
      const int32_t y = entries[k][line];
      if (x < 1 || x > n || y < 1 || y > n || inRow[x] || inColumn[y])
        return false;
      inRow[x] = true;
      inColumn[y] = true;
    }
  }
  for (const TOperator& clue : clues) {
    if (!OracleClueHolds(clue, entries[clue.Row1][clue.Col1], entries[clue.Row2][clue.Col2]))
      return false;
  }
  return true;
}
