// The puzzle on the board: its size, hidden solution and clues.
#pragma once

#include "operator.h"

#include <array>
#include <cstdint>

inline constexpr int32_t MaxPuzzleSize = 6;

// Indexed [row][column]; only the top-left PuzzleSize x PuzzleSize part is in use.
using TGrid = std::array<std::array<int32_t, MaxPuzzleSize>, MaxPuzzleSize>;

struct TPuzzle {
  int32_t PuzzleSize = 0; // 4, 5 or 6 once a puzzle exists
  TGrid Solution{};
  TOperators Operators;
};
