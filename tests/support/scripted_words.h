// A word source that hands out a scripted list of words, so a test fixes every draw.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

class TScriptedWords {
public:
  // The word that RandomBelow(n) turns into `value`: the middle of its band.
  static uint32_t WordFor(int32_t value, int32_t n) {
    const uint64_t band = (uint64_t{1} << 32) / static_cast<uint64_t>(n);
    return static_cast<uint32_t>(band * static_cast<uint64_t>(value) + band / 2);
  }

  // Appends a draw of `value` below n.
  TScriptedWords& Draw(int32_t value, int32_t n) {
    Words.push_back(WordFor(value, n));
    return *this;
  }

  // Running past the script fails the test instead of hanging it.
  uint32_t Next() {
    if (Position == Words.size())
      throw std::out_of_range("the generator drew more words than the script holds");
    return Words[Position++];
  }

  size_t Used() const { return Position; }
  size_t Size() const { return Words.size(); }

private:
  std::vector<uint32_t> Words;
  size_t Position = 0;
};
