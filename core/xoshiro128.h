// xoshiro128**: a small, fast generator of uniformly distributed 32-bit words.
#pragma once

#include "xoshirojump.h"

#include <array>
#include <cstddef>
#include <cstdint>

class TXoshiro128 {
public:
  explicit TXoshiro128(uint32_t seed = 0) { Seed(seed); }

  // The 128-bit state is spread from the seed by splitmix64, so that
  // neighbouring seeds give unrelated sequences and the state is never all zero.
  void Seed(uint32_t seed);

  using TState = xoshiro_jump::TState;

  constexpr const TState& StateWords() const { return State; }

  constexpr uint32_t Next() {
    const uint32_t result = Rotl(State[1] * 5, 7) * 9;
    State = xoshiro_jump::Step(State);
    return result;
  }

  // As many steps as `jump` was made for (xoshiro_jump::JumpFor), in 128.
  constexpr void Jump(const xoshiro_jump::TJump& jump) {
    TState sum{};
    for (const uint32_t coefficients : jump)
      for (int bit = 0; bit < 32; ++bit) {
        if ((coefficients >> bit) & 1u)
          for (size_t w = 0; w < sum.size(); ++w)
            sum[w] ^= State[w];
        State = xoshiro_jump::Step(State);
      }
    State = sum;
  }

  friend constexpr bool operator==(const TXoshiro128&, const TXoshiro128&) = default;

private:
  static constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  TState State{};
};
