// Seeding of the xoshiro128** word generator.
#include "xoshiro128.h"

namespace {

// Two successive splitmix64 outputs fill the four state words, low halves first.
uint64_t SplitMix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

} // namespace

void TXoshiro128::Seed(uint32_t seed) {
  uint64_t x = seed;
  // Each call advances x and the mixing is one-to-one, so both cannot be zero.
  const uint64_t a = SplitMix64(x);
  const uint64_t b = SplitMix64(x);
  State = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
           static_cast<uint32_t>(b >> 32)};
}
