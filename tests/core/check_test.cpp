// The check of the player's numbers against the rules and the clues, and the reveal text.
#include "check.h"
#include "check_oracle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Two different 4 x 4 Latin squares.
const TGrid SquareA = {{{1, 2, 3, 4}, {2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}}};
// This is SquareA with rows 0 and 1 swapped and rows 2 and 3 swapped, so no in-play cell agrees
// between the two: the first pair reads 1 < 2 there and 2 > 1 here.
const TGrid SquareB = {{{2, 1, 4, 3}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 4, 1, 2}}};

// The grid comes in by value, so the shared constants stay as they are. Nothing checks r and c,
// which must lie within the full 6 x 6 array.
TGrid With(TGrid g, int32_t r, int32_t c, int32_t v) {
  g[r][c] = v;
  return g;
}

struct TCheckCase {
  std::string Name;
  int32_t N;
  TGrid Entries;
  TOperators Clues;
  bool Expected;
};

TEST(CheckEntries, GridsAgainstClueLists) {
  // Each row is the one above shifted left by one. Its clues below compare 1 < 2 down column 5 and
  // take 6 - 1 = 5 in row 1, the largest difference a 6 x 6 board allows.
  const TGrid square6 = {{{1, 2, 3, 4, 5, 6},
                          {2, 3, 4, 5, 6, 1},
                          {3, 4, 5, 6, 1, 2},
                          {4, 5, 6, 1, 2, 3},
                          {5, 6, 1, 2, 3, 4},
                          {6, 1, 2, 3, 4, 5}}};
  const TGrid square5 = {
      {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}, {3, 4, 5, 1, 2}, {4, 5, 1, 2, 3}, {5, 1, 2, 3, 4}}};
  // Bad entries are placed so that they repeat no other number: the 6 replaces a 3 in square5, and
  // only the range rule can refuse it. A difference is first cell minus second, so "3" holds on 4
  // and 1 but fails on 1 and 4, which gives -3. The long number sits on two 1s, whose difference
  // is 0, so it would pass if it were misread as 0.
  const std::vector<TCheckCase> cases = {
      {"a Latin square, no clues", 4, SquareA, {}, true},
      {"one empty cell", 4, With(SquareA, 2, 3, -1), {}, false},
      {"a zero", 4, With(SquareA, 0, 0, 0), {}, false},
      {"a 5 on a 4 x 4 board", 4, With(SquareA, 3, 3, 5), {}, false},
      {"a 6 on a 5 x 5 board", 5, With(square5, 1, 1, 6), {}, false},
      {"a 6 x 6 square", 6, square6, {{"<", 1, 5, 2, 5}, {"5", 1, 4, 1, 5}}, true},
      {"a repeat in a row and a column", 4, With(SquareA, 0, 0, 2), {}, false},
      {"rows right, columns repeat",
       4,
       {{{1, 2, 3, 4}, {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}}},
       {},
       false},
      {"columns right, rows repeat",
       4,
       {{{1, 1, 2, 3}, {2, 2, 3, 4}, {3, 3, 4, 1}, {4, 4, 1, 2}}},
       {},
       false},
      {"'<' with the smaller number first", 4, SquareA, {{"<", 0, 0, 0, 1}}, true},
      {"'>' with the smaller number first", 4, SquareA, {{">", 0, 0, 0, 1}}, false},
      {"'>' with the larger number first, vertical", 4, SquareA, {{">", 1, 2, 2, 2}}, true},
      {"'<' with the larger number first, vertical", 4, SquareA, {{"<", 1, 2, 2, 2}}, false},
      {"difference 3, first cell larger", 4, SquareA, {{"3", 2, 1, 2, 2}}, true},
      {"difference 3, second cell larger", 4, SquareA, {{"3", 1, 1, 1, 2}}, false},
      {"difference of the wrong size", 4, SquareA, {{"2", 2, 1, 2, 2}}, false},
      {"a symbol that is neither kind", 4, SquareA, {{"x", 0, 0, 0, 1}, {"", 0, 1, 0, 2}}, true},
      {"a symbol starting with 6 is no difference", 4, SquareA, {{"6", 0, 0, 0, 1}}, true},
      {"a difference of more digits than any integer holds, on equal entries",
       4,
       SquareA,
       {{"20704746133240", 0, 0, 1, 1}},
       false},
      {"only the last of several clues violated",
       4,
       SquareA,
       {{"<", 0, 0, 0, 1}, {"1", 1, 0, 1, 1}, {">", 3, 0, 3, 1}, {"<", 3, 2, 3, 3}},
       false},
      {"another square keeping the same clues",
       4,
       SquareB,
       {{">", 0, 0, 0, 1}, {"1", 2, 2, 2, 3}, {"<", 0, 3, 1, 3}},
       true},
      {"clue failing, but an empty cell found first",
       4,
       With(SquareA, 3, 3, -1),
       {{">", 0, 0, 0, 1}},
       false},
  };
  // The plain check that the fuzz target and the window's tests go by gives the same verdicts.
  for (const auto& c : cases) {
    EXPECT_EQ(CheckEntries(c.N, c.Entries, c.Clues), c.Expected) << c.Name;
    // Both checks are held to the expected verdict rather than to each other, so a mistake they
    // share still fails.
    EXPECT_EQ(OracleCheck(c.N, c.Entries, c.Clues), c.Expected) << "plain check: " << c.Name;
  }
}

TEST(CheckEntries, ReadsOnlyTheInPlayPart) {
  TGrid entries = SquareA;
  entries[4][0] = 1; // a 1 again in column 0, outside the 4 x 4 board
  // Row 0 is in play but column 5 is not, so a check that ran over the whole row would take this
  // for an empty cell.
  entries[0][5] = -1;
  EXPECT_TRUE(CheckEntries(4, entries, {{"<", 0, 0, 0, 1}}));
  EXPECT_TRUE(OracleCheck(4, entries, {{"<", 0, 0, 0, 1}}));
}

TEST(RevealText, IsTheSolutionNumber) {
  TPuzzle puzzle;
  puzzle.PuzzleSize = 4;
  puzzle.Solution = SquareB;
  // The solution holds the numbers themselves, counted from 1, so the text needs no offset.
  EXPECT_EQ(RevealText(puzzle, 0, 0), "2");
  EXPECT_EQ(RevealText(puzzle, 3, 1), "4");
}

} // namespace
