// Fuzz target: several puzzles in a row from words the input scripts, on a puzzle that
// starts full of junk; each one must keep every rule and leave the cells outside it alone.
#include "byte_reader.h"
#include "generator.h"
#include "input_words.h"
#include "puzzle_rules.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& what, int32_t n) {
  std::fprintf(stderr, "%d x %d puzzle: %s\n", n, n, what.c_str());
  std::abort();
}

// Junk a generator must never mind: every cell and a clue list of up to 20 odd clues.
void FillWithJunk(TPuzzle& p, TByteReader& in) {
  uint32_t x = 0x9E3779B9u * (uint32_t{in.Byte()} + 1);
  const auto next = [&x] { return x = x * 1664525u + 1013904223u; };
  for (auto& row : p.Solution)
    for (int32_t& cell : row)
      cell = static_cast<int32_t>(next());
  p.Operators.resize(in.Byte() % 21);
  for (TOperator& o : p.Operators) {
    o.Symbol = std::string(next() % 4, static_cast<char>(next()));
    o.Row1 = static_cast<int32_t>(next() % 9) - 1;
    o.Col1 = static_cast<int32_t>(next() % 9) - 1;
    o.Row2 = static_cast<int32_t>(next());
    o.Col2 = static_cast<int32_t>(next());
  }
}

} // namespace

// Input: the number of puzzles, their sizes (at most one 6 x 6, whose grid takes some
// 20 ms once the input's words run out), the junk, the fallback seed, then the words.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TByteReader in(data, size);
  int32_t sizes[4];
  const int puzzles = 1 + in.Byte() % 4;
  bool sixDone = false;
  for (int i = 0; i < puzzles; ++i) {
    const uint8_t b = in.Byte();
    sizes[i] = b == 255 && !sixDone ? 6 : 4 + b % 2;
    sixDone = sixDone || sizes[i] == 6;
  }
  TPuzzle puzzle;
  FillWithJunk(puzzle, in);
  const uint32_t seed = uint32_t{in.Byte()} << 8 | in.Byte();
  TRandom<TInputWords> random(TInputWords(in.Rest(), in.RestSize(), seed));

  for (int i = 0; i < puzzles; ++i) {
    const int32_t n = sizes[i];
    const TGrid before = puzzle.Solution;
    puzzle.PuzzleSize = n;
    GeneratePuzzle(puzzle, random);
    const std::string broken = GeneratedPuzzleBreak(before, n, puzzle);
    if (!broken.empty())
      Fail(broken, n);
  }
  return 0;
}
