// One clue of a puzzle and the list of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A clue between two neighbouring cells. The second cell is always the
// right-hand or the lower neighbour of the first.
struct TOperator {
  std::string Symbol; // ">" or "<" for a comparison, the difference's digit otherwise
  int32_t Row1 = 0;
  int32_t Col1 = 0;
  int32_t Row2 = 0;
  int32_t Col2 = 0;

  friend bool operator==(const TOperator&, const TOperator&) = default;
};

// A comparison says which of the two numbers is greater; any other clue is a difference.
inline bool IsComparison(const TOperator& clue) {
  return clue.Symbol == "<" || clue.Symbol == ">";
}

using TOperators = std::vector<TOperator>;
