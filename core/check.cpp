// The check of the player's numbers and the reveal text.
#include "check.h"

#include <charconv>

namespace {

bool RulesHold(int32_t n, const TGrid& e) {
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c) {
      const int32_t v = e[r][c];
      if (v < 1 || v > n)
        return false;
      for (int32_t k = 0; k < n; ++k) {
        if ((k != r && e[k][c] == v) || (k != c && e[r][k] == v))
          return false;
      }
    }
  }
  return true;
}

bool Violated(const TOperator& op, int32_t a, int32_t b) {
  const std::string& s = op.Symbol;
  if (s == ">")
    return a < b;
  if (s == "<")
    return a > b;
  if (!s.empty() && s[0] >= '1' && s[0] <= '5') {
    // The difference is directional: the first (left or upper) cell holds the larger number.
    int32_t value = 0;
    // Digits beyond int32_t leave value unset; no two entries are that far apart.
    if (std::from_chars(s.data(), s.data() + s.size(), value).ec != std::errc{})
      return true;
    return a - b != value;
  }
  return false; // no known kind: never violated
}

} // namespace

bool CheckEntries(int32_t n, const TGrid& entries, const TOperators& operators) {
  if (!RulesHold(n, entries))
    return false;
  for (const TOperator& op : operators) {
    if (Violated(op, entries[op.Row1][op.Col1], entries[op.Row2][op.Col2]))
      return false;
  }
  return true;
}

std::string RevealText(const TPuzzle& puzzle, int32_t row, int32_t col) {
  return std::to_string(puzzle.Solution[row][col]);
}
