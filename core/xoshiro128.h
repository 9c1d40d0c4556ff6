// xoshiro128**: a small, fast generator of uniformly distributed 32-bit words.
#pragma once

#include <array>
#include <cstdint>

class TXoshiro128 {
public:
  explicit TXoshiro128(uint32_t seed = 0) { Seed(seed); }

  // The 128-bit state is spread from the seed by splitmix64, so that
  // neighbouring seeds give unrelated sequences and the state is never all zero.
  void Seed(uint32_t seed);

  uint32_t Next() {
    const uint32_t result = Rotl(State[1] * 5, 7) * 9;
    const uint32_t t = State[1] << 9;
    State[2] ^= State[0];
    State[3] ^= State[1];
    State[1] ^= State[2];
    State[0] ^= State[3];
    State[2] ^= t;
    State[3] = Rotl(State[3], 11);
    return result;
  }

private:
  static constexpr uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  std::array<uint32_t, 4> State{};
};
