// The generator against a plain, draw-by-draw reference: same grids, same puzzles, same words
// used, and the first puzzles of a few seeds pinned.
#include "generator.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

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
