// Words for the generator taken from a fuzz input, one byte a word, and from a seeded
// xoshiro128** once the input is used up, so that every generation ends.
#pragma once

#include "xoshiro128.h"

#include <cstddef>
#include <cstdint>

class TInputWords {
public:
  TInputWords(const uint8_t* data, size_t size, uint32_t seed)
      : Data(data), Size(size), Fallback(seed) {}

  // The byte repeated four times: its draw below n is about byte * n / 256.
  uint32_t Next() {
    if (Position < Size)
      return uint32_t{Data[Position++]} * 0x01010101u;
    return Fallback.Next();
  }

private:
  const uint8_t* Data;
  size_t Size;
  size_t Position = 0;
  TXoshiro128 Fallback;
};
