// The game's random generator: a word source scaled to draws below n.
#pragma once

#include "xoshiro128.h"

#include <cstdint>
#include <utility>

// TWordSource gives Next() -> uint32_t. It is a template parameter rather than
// a virtual interface so that tests can script the words while the game's own
// draws stay inlined.
template <class TWordSource> class TRandom {
public:
  TRandom() = default;
  explicit TRandom(TWordSource words) : Words(std::move(words)) {}

  void SeedRandom(uint32_t seed) { Words.Seed(seed); }

  // 0 .. n-1 for n >= 1: the upper 32 bits of w * n. Exactly one word per draw, never a
  // second to reject a biased one: the grid search on several threads counts draws as words
  // and jumps the words by a segment's draws.
  int32_t RandomBelow(int32_t n) {
    const uint64_t product = uint64_t{Words.Next()} * static_cast<uint32_t>(n);
    return static_cast<int32_t>(product >> 32);
  }

  // As many draws ahead as `jump` was made for, when the words can jump.
  void Jump(const xoshiro_jump::TJump& jump) requires requires(TWordSource& words) {
    words.Jump(jump);
  }
  { Words.Jump(jump); }

  TWordSource& Source() { return Words; }
  const TWordSource& Source() const { return Words; }

private:
  TWordSource Words;
};

using TGameRandom = TRandom<TXoshiro128>;
