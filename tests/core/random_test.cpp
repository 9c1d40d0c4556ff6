// The random generator: scaling of words to draws, seeding, and evenness of draws.
#include "random.h"
#include "scripted_words.h"

#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Fixed and scripted words pin the draws of TRandom to exact values, while TGameRandom is run from
// set seeds to compare sequences and their spread. Each test builds its own generators, so no
// state passes between tests.
struct TScaleCase {
  uint32_t Word;
  int32_t N;
  int32_t Expected;
};

TEST(RandomBelow, ScalesTheWordByTheUpperHalfOfTheProduct) {
  // The draw is the 32-bit word times n, shifted right by 32. 0x2AAAAAAA * 6 = 0xFFFFFFFC stays
  // below 2^32 and gives 0; one more gives 0x100000002 and so 1.
  const TScaleCase cases[] = {
      {0x00000000u, 6, 0}, {0xFFFFFFFFu, 6, 5}, {0x2AAAAAAAu, 6, 0},
      {0x2AAAAAABu, 6, 1}, {0x7FFFFFFFu, 2, 0}, {0x80000000u, 2, 1},
      {0xC0000000u, 4, 3}, {0xBFFFFFFFu, 4, 2}, {0x12345678u, 1, 0},
  };
  for (const auto& c : cases) {
    struct TOneWord {
      uint32_t W;
      uint32_t Next() { return W; }
    };
    TRandom<TOneWord> random(TOneWord{c.Word});
    EXPECT_EQ(random.RandomBelow(c.N), c.Expected) << std::hex << c.Word << " below " << c.N;
  }
}

TEST(RandomBelow, ScriptedWordsGiveTheirValues) {
  for (int32_t n : {2, 4, 5, 6}) {
    TScriptedWords script;
    for (int32_t v = 0; v < n; ++v)
      script.Draw(v, n);
    TRandom<TScriptedWords> random(script);
    for (int32_t v = 0; v < n; ++v)
      EXPECT_EQ(random.RandomBelow(n), v) << "below " << n;
  }
}

TEST(SeedRandom, SameSeedSameDrawsOtherSeedOtherDraws) {
  auto draws = [](uint32_t seed) {
    TGameRandom random;
    random.SeedRandom(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < 64; ++i)
      out.push_back(random.RandomBelow(6));
    return out;
  };
  EXPECT_EQ(draws(12345), draws(12345));
  EXPECT_NE(draws(12345), draws(12346));
  EXPECT_NE(draws(0), draws(1));
}

TEST(SeedRandom, ReseedingRestartsTheSequence) {
  TGameRandom random;
  random.SeedRandom(7);
  const int32_t first = random.RandomBelow(1000);
  // Moves the state on once more, so the match below can only come from the reseeding.
  random.RandomBelow(1000);
  random.SeedRandom(7);
  EXPECT_EQ(random.RandomBelow(1000), first);
}

TEST(RandomBelow, DrawsBelowSixAreEven) {
  TGameRandom random;
  random.SeedRandom(99);
  constexpr int Draws = 600000;
  std::array<int, 6> counts{};
  for (int i = 0; i < Draws; ++i)
    ++counts.at(static_cast<size_t>(random.RandomBelow(6)));
  // Each value is expected 100000 times, so a count of 100300 adds 300 * 300 / 100000 = 0.9. The
  // fixed seed makes the sum the same on every run.
  double chi2 = 0;
  for (int c : counts) {
    const double d = c - Draws / 6.0;
    chi2 += d * d / (Draws / 6.0);
  }
  EXPECT_LT(chi2, 20.5) << "5 degrees of freedom, p = 0.001";
}

} // namespace
