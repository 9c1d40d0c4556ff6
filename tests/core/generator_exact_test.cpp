// The generator against a plain, draw-by-draw reference: same grids, same puzzles, same words
// used, and the first puzzles of a few seeds pinned.
#include "generator.h"
#include "reference_generator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The next words of a source: equal when two sources stand at the same place.
std::vector<uint32_t> NextWords(TGameRandom random) {
  std::vector<uint32_t> words;
  for (int i = 0; i < 8; ++i)
    words.push_back(random.Source().Next());
  return words;
}

std::string GridText(int32_t n, const TGrid& s) {
  std::string text;
  for (int32_t r = 0; r < n; ++r) {
    if (r > 0)
      text += '/';
    for (int32_t c = 0; c < n; ++c)
      text += std::to_string(s[r][c]);
  }
  return text;
}

// Row1 Col1 Symbol Row2 Col2 per clue, e.g. "01<02 103 11".
std::string CluesText(const TOperators& ops) {
  std::string text;
  for (const TOperator& o : ops) {
    if (!text.empty())
      text += ' ';
    text += std::to_string(o.Row1) + std::to_string(o.Col1) + o.Symbol + std::to_string(o.Row2) +
            std::to_string(o.Col2);
  }
  return text;
}

TEST(FillLatinSquare, GivesTheReferenceGridAndUsesTheSameWords) {
  struct TCase {
    int32_t N; // 2 and 3 take the fill's path for a size known only at run time
    int Grids; // a 6 x 6 grid takes about seven million draws
  };
  for (const TCase c : {TCase{2, 200}, TCase{3, 500}, TCase{4, 2000}, TCase{5, 200}, TCase{6, 1}}) {
    for (uint32_t seed : {1u, 0xFFFFFFFFu, 987654321u}) {
      TGameRandom random, reference;
      random.SeedRandom(seed);
      reference.SeedRandom(seed);
      TGrid grid{}, expected{};
      for (int i = 0; i < c.Grids; ++i) {
        FillLatinSquare(c.N, grid, random);
        ReferenceLatinSquare(c.N, expected, reference);
        ASSERT_EQ(grid, expected) << "n = " << c.N << ", seed " << seed << ", grid " << i;
        ASSERT_EQ(NextWords(random), NextWords(reference))
            << "n = " << c.N << ", seed " << seed << ", grid " << i;
      }
    }
  }
}

TEST(GeneratePuzzle, GivesTheReferencePuzzleForEverySizeInTurn) {
  TGameRandom random, reference;
  random.SeedRandom(424242);
  reference.SeedRandom(424242);
  for (int i = 0; i < 400; ++i) {
    const int32_t n = i == 3 || i == 11 ? 6 : 4 + i % 2;
    TPuzzle puzzle, expected;
    puzzle.PuzzleSize = expected.PuzzleSize = n;
    GeneratePuzzle(puzzle, random);
    ReferenceLatinSquare(n, expected.Solution, reference);
    ReferenceClues(expected, reference);
    ASSERT_EQ(puzzle.Solution, expected.Solution) << "puzzle " << i;
    ASSERT_EQ(puzzle.Operators, expected.Operators) << "puzzle " << i;
    ASSERT_EQ(NextWords(random), NextWords(reference)) << "puzzle " << i;
  }
}

// The first puzzles of a few seeds, as the game has always made them.
TEST(GeneratePuzzle, FirstPuzzlesOfFixedSeedsStayTheSame) {
  struct TCase {
    uint32_t Seed;
    int32_t N;
    std::string Grid;
    std::string Clues;
  };
  const TCase cases[] = {
      {1, 6, "264531/341625/135246/523164/652413/416352",
       "04>05 13>14 42<52 33<34 40141 22232 10220 11121 01202 41342 25235"},
      {1, 4, "2413/3124/4231/1342", "02<12 22>23 22<32 01>02 12<22 20221 13323"},
      {1, 5, "35214/13542/51423/42135/24351",
       "31<41 33<34 12>13 02<12 20130 34444 13214 30240 31132 20421"},
      {20211101, 6, "346512/125436/614253/531624/452361/263145",
       "11>21 01<02 21<22 44>45 40250 22332 24334 44254 52253 02103 20521"},
      {20211101, 5, "34152/41325/12543/53214/25431",
       "32>33 00<10 23>24 10>20 23>33 30340 03304 30231 42143 14224"},
      {0xFFFFFFFFu, 4, "3124/2431/1243/4312", "30>31 31>32 11>21 21<31 23133 00110"},
      {0xFFFFFFFFu, 6, "135624/314256/263145/642531/451362/526413",
       "13<14 00<01 22>32 35<45 41>51 32<33 21>22 22223 33234 03413 31232 13123"},
  };
  TGameRandom random;
  uint32_t seeded = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    if (i == 0 || c.Seed != seeded) {
      random.SeedRandom(c.Seed);
      seeded = c.Seed;
    }
    TPuzzle puzzle;
    puzzle.PuzzleSize = c.N;
    GeneratePuzzle(puzzle, random);
    EXPECT_EQ(GridText(c.N, puzzle.Solution), c.Grid) << "seed " << c.Seed << ", n = " << c.N;
    EXPECT_EQ(CluesText(puzzle.Operators), c.Clues) << "seed " << c.Seed << ", n = " << c.N;
  }
}

} // namespace
