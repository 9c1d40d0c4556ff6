// Jumps of the word generator: as many words ahead as stepping, for long and short lengths.
#include "xoshiro128.h"
#include "xoshirojump.h"

#include <gtest/gtest.h>

namespace {

TEST(XoshiroJump, TheCharacteristicPolynomialHasTheFullDegree) {
  EXPECT_EQ(xoshiro_jump::DegreeOf(xoshiro_jump::Characteristic), 128);
  EXPECT_TRUE(xoshiro_jump::Coefficient(xoshiro_jump::Characteristic, 0)); // T is invertible
}

// The generator's authors publish the jump by 2^64 and by 2^96 words; the polynomial found
// from the step gives the same.
TEST(XoshiroJump, GivesThePublishedJumpsBy2To64And2To96) {
  using xoshiro_jump::JumpOf, xoshiro_jump::XToTheTwoToThe, xoshiro_jump::TJump;
  EXPECT_EQ(JumpOf(XToTheTwoToThe(64)), (TJump{0x8764000b, 0xf542d2d3, 0x6fa035c3, 0x77f2db5b}));
  EXPECT_EQ(JumpOf(XToTheTwoToThe(96)), (TJump{0xb523952e, 0x0b6f099f, 0xccf5a0ef, 0x1c580662}));
}

TEST(XoshiroJump, LandsWhereSteppingDoes) {
  for (const uint64_t words : {0ull, 1ull, 2ull, 3ull, 64ull, 127ull, 128ull, 129ull, 255ull,
                               300ull, 1000ull, 4096ull, 32768ull, 1000003ull}) {
    for (const uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
      TXoshiro128 jumped(seed), stepped(seed);
      jumped.Jump(xoshiro_jump::JumpFor(words));
      for (uint64_t i = 0; i < words; ++i)
        stepped.Next();
      EXPECT_EQ(jumped.StateWords(), stepped.StateWords()) << words << " words, seed " << seed;
    }
  }
}

TEST(XoshiroJump, JumpsAddUp) {
  TXoshiro128 twice(5), once(5);
  twice.Jump(xoshiro_jump::JumpFor(300));
  twice.Jump(xoshiro_jump::JumpFor(300));
  once.Jump(xoshiro_jump::JumpFor(600));
  EXPECT_EQ(twice, once);
}

// A jump can be worked out at compile time, for a short length: one word ahead is x itself.
// The game's segment jump is past the compiler's step limit and is made at run time.
static_assert(xoshiro_jump::JumpFor(1) == xoshiro_jump::TJump{2, 0, 0, 0});

} // namespace
