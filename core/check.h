// The check of the player's numbers against the rules and the clues, and the reveal text.
#pragma once

#include "puzzle.h"

#include <cstdint>
#include <string>

// Entries: the player's numbers, -1 for an empty cell. True when the n x n part
// holds each of 1..n once per row and column and no clue is violated.
bool CheckEntries(int32_t n, const TGrid& entries, const TOperators& operators);

// What Show writes into cell (row, col): the solution's number as decimal text.
std::string RevealText(const TPuzzle& puzzle, int32_t row, int32_t col);
