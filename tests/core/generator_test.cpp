// The puzzle generator: scripted draws, the rules of finished puzzles, and its distributions.
#include "generator.h"
#include "puzzle_rules.h"
#include "scripted_words.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using TScriptedRandom = TRandom<TScriptedWords>;

// Chi-square statistic of observed counts against equal expected counts.
double ChiSquareEven(const std::vector<int>& observed) {
  double total = 0;
  for (int o : observed)
    total += o;
  const double expected = total / static_cast<double>(observed.size());
  double chi2 = 0;
  for (int o : observed)
    chi2 += (o - expected) * (o - expected) / expected;
  return chi2;
}

// Draws that put row `row` of a grid into place with no clash: the column of 1, of 2, ...
void DrawRow(TScriptedWords& s, const std::vector<int32_t>& row) {
  const auto n = static_cast<int32_t>(row.size());
  for (int32_t v = 1; v <= n; ++v)
    for (int32_t c = 0; c < n; ++c)
      if (row[c] == v)
        s.Draw(c, n);
}

void DrawClue(TScriptedWords& s, int32_t n, int32_t r, int32_t c, int32_t k) {
  s.Draw(r, n).Draw(c, n).Draw(k, 2);
}

TEST(DrawClueCounts, RedrawsUntilTheSumFits) {
  struct TCase {
    int32_t N;
    std::vector<int32_t> Draws;
    TClueCounts Expected;
  };
  const TCase cases[] = {
      {4, {0, 0, 1, 3}, {3, 5}},       // 2 + 2 = 4 is below 6
      {4, {3, 3, 3, 1}, {5, 3}},       // 5 + 5 = 10 is above 8
      {5, {0, 0, 0, 1, 1, 1}, {4, 4}}, // 3 + 4 = 7 is below 7.5
      {5, {4, 0}, {7, 3}},             // 2n - 3 is possible at n = 5
      {6, {5, 0, 0, 1}, {4, 5}},       // 9 + 4 = 13 is above 12
      {6, {4, 4, 0, 0, 4, 0}, {8, 4}}, // 8 + 8 is above 12, 4 + 4 below 9
  };
  for (const auto& c : cases) {
    TScriptedWords script;
    for (int32_t d : c.Draws)
      script.Draw(d, c.N);
    TScriptedRandom random(script);
    const TClueCounts counts = DrawClueCounts(c.N, random);
    EXPECT_EQ(counts.Comparisons, c.Expected.Comparisons) << "n = " << c.N;
    EXPECT_EQ(counts.Differences, c.Expected.Differences) << "n = " << c.N;
    EXPECT_EQ(random.Source().Used(), c.Draws.size()) << "n = " << c.N;
  }
}

TEST(DrawClueCounts, AcceptedPairsAreEvenAndSumsHaveTheirChances) {
  struct TCase {
    int32_t N;
    std::map<int32_t, int> SumWeights; // pairs per sum
  };
  const TCase cases[] = {
      {4, {{6, 3}, {7, 4}, {8, 3}}},
      {5, {{8, 3}, {9, 4}, {10, 5}}},
      {6, {{9, 2}, {10, 3}, {11, 4}, {12, 5}}},
  };
  TGameRandom random;
  random.SeedRandom(2021);
  for (const auto& c : cases) {
    int pairCount = 0;
    for (const auto& [sum, weight] : c.SumWeights)
      pairCount += weight;
    constexpr int PerPair = 5000;
    const int draws = PerPair * pairCount;
    std::map<std::pair<int32_t, int32_t>, int> pairs;
    std::map<int32_t, int> sums;
    for (int i = 0; i < draws; ++i) {
      const TClueCounts k = DrawClueCounts(c.N, random);
      ++pairs[{k.Comparisons, k.Differences}];
      ++sums[k.Comparisons + k.Differences];
    }
    ASSERT_EQ(static_cast<int>(pairs.size()), pairCount) << "n = " << c.N;
    std::vector<int> observed;
    for (const auto& [pair, count] : pairs) {
      EXPECT_GE(pair.first, c.N - 2);
      EXPECT_GE(pair.second, c.N - 2);
      observed.push_back(count);
    }
    // 99.9th percentiles of chi-square with 9, 11 and 13 degrees of freedom.
    const double limit = c.N == 4 ? 27.9 : c.N == 5 ? 31.3 : 34.5;
    EXPECT_LT(ChiSquareEven(observed), limit) << "n = " << c.N;
    for (const auto& [sum, weight] : c.SumWeights) {
      const double share = static_cast<double>(sums[sum]) / draws;
      EXPECT_NEAR(share, static_cast<double>(weight) / pairCount, 0.01)
          << "n = " << c.N << ", sum " << sum;
    }
  }
}

TEST(FillLatinSquare, KeepsDrawingAfterAClashAndStartsTheGridAgain) {
  TScriptedWords s;
  // Attempt 1: row 0 is 1 2 3 4; in row 1 the 1 lands in column 0 and clashes. The
  // values 2 to 4 still draw a column each; as nothing was written, column 0 is
  // still free for all of them. Row 2 is skipped.
  DrawRow(s, {1, 2, 3, 4});
  s.Draw(0, 4).Draw(0, 4).Draw(0, 4).Draw(0, 4);
  // Attempt 2: the cyclic square; in row 1 the 2 first draws the 1's column.
  DrawRow(s, {1, 2, 3, 4});
  s.Draw(3, 4).Draw(3, 4).Draw(0, 4).Draw(1, 4).Draw(2, 4);
  DrawRow(s, {3, 4, 1, 2});
  TScriptedRandom random(s);
  TGrid grid{};
  grid[4][4] = 9;
  FillLatinSquare(4, grid, random);
  EXPECT_EQ(random.Source().Used(), random.Source().Size());
  const TGrid expected = {{{1, 2, 3, 4, 0, 0},
                           {2, 3, 4, 1, 0, 0},
                           {3, 4, 1, 2, 0, 0},
                           {4, 1, 2, 3, 0, 0},
                           {0, 0, 0, 0, 9, 0},
                           {0, 0, 0, 0, 0, 0}}};
  EXPECT_EQ(grid, expected);
}

TEST(GeneratePuzzleUnlessStopped, AsksOncePerGridAttemptAndStopsWithoutAnotherDraw) {
  // The same two attempts as above; the stop test answers "go on" `allowed` times.
  for (int allowed : {0, 1}) {
    TScriptedWords s;
    DrawRow(s, {1, 2, 3, 4});
    s.Draw(0, 4).Draw(0, 4).Draw(0, 4).Draw(0, 4);
    TScriptedRandom random(s);
    TPuzzle puzzle;
    puzzle.PuzzleSize = 4;
    int asked = 0;
    const auto stop = [&] { return asked++ == allowed; };
    EXPECT_FALSE(GeneratePuzzleUnlessStopped(puzzle, random, stop)) << allowed;
    EXPECT_EQ(asked, allowed + 1);
    EXPECT_EQ(random.Source().Used(), allowed == 0 ? 0u : random.Source().Size()) << allowed;
  }
}

TEST(GeneratePuzzleUnlessStopped, NeverStoppedGivesThePuzzleOfGeneratePuzzle) {
  TGameRandom a, b;
  a.SeedRandom(31);
  b.SeedRandom(31);
  for (int32_t n : {6, 4, 5}) {
    TPuzzle p, q;
    p.PuzzleSize = q.PuzzleSize = n;
    GeneratePuzzle(p, a);
    int asked = 0;
    EXPECT_TRUE(GeneratePuzzleUnlessStopped(q, b, [&] { return ++asked < 0; }));
    EXPECT_GT(asked, 0);
    EXPECT_EQ(p.Solution, q.Solution);
    EXPECT_EQ(p.Operators, q.Operators);
    EXPECT_EQ(a.RandomBelow(1 << 30), b.RandomBelow(1 << 30)) << "the same words are left";
  }
}

// The cyclic 4 x 4 square has only six pairs whose first cell holds the larger number.
// Here the comparisons take two of them and the differences the other four, so the
// fifth difference has nowhere to go: counts and clues are then drawn again.
TEST(GeneratePuzzle, LeavesTheDifferenceDeadEndByDrawingCountsAndCluesAgain) {
  TScriptedWords s;
  DrawRow(s, {1, 2, 3, 4});
  DrawRow(s, {2, 3, 4, 1});
  DrawRow(s, {3, 4, 1, 2});
  s.Draw(0, 4).Draw(0, 4).Draw(1, 4).Draw(3, 4); // 2 + 2 refused, then 3 + 5
  DrawClue(s, 4, 3, 3, 0);                       // off the board to the right
  DrawClue(s, 4, 3, 3, 1);                       // off the board below
  DrawClue(s, 4, 1, 2, 0);                       // ">" on 4 | 1
  DrawClue(s, 4, 1, 2, 0);                       // pair taken
  DrawClue(s, 4, 0, 3, 1);                       // ">" on 4 over 1
  DrawClue(s, 4, 0, 0, 0);                       // "<" on 1 | 2
  DrawClue(s, 4, 0, 0, 1);                       // difference refused: 1 over 2
  DrawClue(s, 4, 2, 1, 0);                       // "3" on 4 | 1
  DrawClue(s, 4, 1, 2, 1);                       // "3" on 4 over 1
  DrawClue(s, 4, 3, 0, 0);                       // "3" on 4 | 1
  DrawClue(s, 4, 2, 1, 1);                       // "3" on 4 over 1; then the dead end
  s.Draw(0, 4).Draw(0, 4).Draw(0, 4).Draw(2, 4); // 2 + 2 refused, then 2 + 4
  DrawClue(s, 4, 0, 0, 0);
  DrawClue(s, 4, 0, 1, 0);
  DrawClue(s, 4, 1, 2, 0);
  DrawClue(s, 4, 0, 3, 1);
  DrawClue(s, 4, 2, 1, 0);
  DrawClue(s, 4, 3, 0, 0);
  TScriptedRandom random(s);
  TPuzzle puzzle;
  puzzle.PuzzleSize = 4;
  puzzle.Operators.resize(12, TOperator{"9", 5, 5, 5, 5}); // the list of a 6 x 6 puzzle
  GeneratePuzzle(puzzle, random);

  EXPECT_EQ(random.Source().Used(), random.Source().Size());
  const TOperators expected = {
      {"<", 0, 0, 0, 1}, {"<", 0, 1, 0, 2}, {"3", 1, 2, 1, 3},
      {"3", 0, 3, 1, 3}, {"3", 2, 1, 2, 2}, {"3", 3, 0, 3, 1},
  };
  EXPECT_EQ(puzzle.Operators, expected);
  EXPECT_EQ(PuzzleRuleBreak(puzzle), "");
}

class GeneratedPuzzles : public testing::TestWithParam<int32_t> {};

TEST_P(GeneratedPuzzles, KeepEveryRule) {
  const int32_t n = GetParam();
  const int count = n == 4 ? 20000 : n == 5 ? 2000 : 60; // a 6 x 6 grid takes millions of draws
  TGameRandom random;
  random.SeedRandom(static_cast<uint32_t>(1000 + n));
  TPuzzle puzzle;
  puzzle.PuzzleSize = n;
  for (int i = 0; i < count; ++i) {
    const TGrid before = puzzle.Solution;
    GeneratePuzzle(puzzle, random);
    ASSERT_EQ(GeneratedPuzzleBreak(before, n, puzzle), "") << "puzzle " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Size, GeneratedPuzzles, testing::Values(4, 5, 6),
                         testing::PrintToStringParamName());

TEST(GeneratePuzzle, SameSeedAndSizesGiveTheSamePuzzles) {
  auto run = [](uint32_t seed) {
    TGameRandom random;
    random.SeedRandom(seed);
    std::vector<TPuzzle> puzzles;
    for (int32_t n : {6, 4, 5, 4}) {
      TPuzzle p;
      p.PuzzleSize = n;
      GeneratePuzzle(p, random);
      puzzles.push_back(p);
    }
    return puzzles;
  };
  const auto a = run(77), b = run(77), c = run(78);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].Solution, b[i].Solution);
    EXPECT_EQ(a[i].Operators, b[i].Operators);
  }
  bool differs = false;
  for (size_t i = 0; i < a.size(); ++i)
    differs = differs || a[i].Solution != c[i].Solution || a[i].Operators != c[i].Operators;
  EXPECT_TRUE(differs);
}

TEST(GeneratePuzzle, SmallerPuzzleLeavesTheRestOfTheGridAndLargerRewritesIt) {
  TGameRandom random;
  random.SeedRandom(5);
  TPuzzle puzzle;
  for (auto& row : puzzle.Solution)
    row.fill(9);
  const TGrid nines = puzzle.Solution;
  puzzle.PuzzleSize = 4;
  GeneratePuzzle(puzzle, random);
  EXPECT_EQ(GeneratedPuzzleBreak(nines, 4, puzzle), "");
  EXPECT_LE(puzzle.Operators.size(), 8u);

  puzzle.PuzzleSize = 6;
  GeneratePuzzle(puzzle, random);
  EXPECT_EQ(GeneratedPuzzleBreak(nines, 6, puzzle), "");
}

TEST(FillLatinSquare, EveryFourByFourSquareIsEquallyLikely) {
  TGameRandom random;
  random.SeedRandom(576);
  constexpr int PerSquare = 200;
  std::map<uint32_t, int> seen;
  TGrid grid{};
  for (int i = 0; i < 576 * PerSquare; ++i) {
    FillLatinSquare(4, grid, random);
    uint32_t key = 0; // two bits per cell: value - 1
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        key = key << 2 | static_cast<uint32_t>(grid[r][c] - 1);
    ++seen[key];
  }
  ASSERT_EQ(seen.size(), 576u);
  std::vector<int> counts;
  for (const auto& [key, count] : seen)
    counts.push_back(count);
  EXPECT_LT(ChiSquareEven(counts), 688.0) << "575 degrees of freedom, p = 0.001";
}

} // namespace
