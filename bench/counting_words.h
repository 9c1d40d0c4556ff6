// A word source that counts the words it hands out, for draws-per-puzzle figures.
#pragma once

#include <cstdint>

template <class TWordSource> class TCountingWords {
public:
  void Seed(uint32_t seed) { Words.Seed(seed); }
  uint32_t Next() {
    ++Count;
    return Words.Next();
  }

  uint64_t Count = 0;

private:
  TWordSource Words;
};
