// Fuzz target: the game's check against the plain check, on grids that are mostly Latin
// squares with a few cells changed (random grids would almost never reach the clues).
#include "byte_reader.h"
#include "check.h"
#include "check_oracle.h"

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

namespace {

// Mostly small numbers around 1..6, sometimes one far outside.
int32_t CellValue(uint8_t b) {
  static constexpr int32_t Far[] = {INT32_MIN, INT32_MAX, -2, 7, 255, 257, 65537, -65535};
  if (b < 224)
    return b % 8 - 1;
  return Far[b % 8];
}

// A permutation of 0..n-1, shuffled by the input.
void Shuffle(int32_t n, int32_t* p, TByteReader& in) {
  std::iota(p, p + n, 0);
  for (int32_t i = n - 1; i > 0; --i)
    std::swap(p[i], p[in.Byte() % (i + 1)]);
}

// The cyclic square with its rows, columns and numbers permuted, then up to 7 cells changed.
void FillNearLatin(int32_t n, TGrid& g, TByteReader& in) {
  int32_t rows[MaxPuzzleSize], cols[MaxPuzzleSize], values[MaxPuzzleSize];
  Shuffle(n, rows, in);
  Shuffle(n, cols, in);
  Shuffle(n, values, in);
  for (int32_t r = 0; r < n; ++r)
    for (int32_t c = 0; c < n; ++c)
      g[r][c] = values[(rows[r] + cols[c]) % n] + 1;
  const int edits = in.Byte() % 8;
  for (int e = 0; e < edits; ++e) {
    const int32_t cell = in.Byte() % (n * n);
    g[cell / n][cell % n] = CellValue(in.Byte());
  }
}

std::string Digits(TByteReader& in, size_t count) {
  std::string s;
  for (size_t i = 0; i < count; ++i)
    s += static_cast<char>('0' + in.Byte() % 10);
  return s;
}

std::string Symbol(int32_t a, int32_t b, TByteReader& in) {
  switch (in.Byte() % 8) {
  case 0:
    return ">";
  case 1:
    return "<";
  case 2: // one digit 0..9
    return Digits(in, 1);
  case 3: // the comparison that holds
    return a > b ? ">" : "<";
  case 4: { // the difference that holds, if it is one
    const int64_t d = int64_t{a} - b;
    return d >= 1 && d <= 9 ? std::to_string(d) : Digits(in, 1);
  }
  case 5: { // a leading 1..5 and more digits, up to far past any integer type
    std::string s(1, static_cast<char>('1' + in.Byte() % 5));
    return s + Digits(in, in.Byte() % 32);
  }
  case 6: { // a comparison or digit followed by any byte
    static constexpr char Heads[] = {'>', '<', '1', '3', '5'};
    std::string s(1, Heads[in.Byte() % 5]);
    return s + static_cast<char>(in.Byte());
  }
  default: { // any bytes
    std::string s;
    for (int i = in.Byte() % 8; i > 0; --i)
      s += static_cast<char>(in.Byte());
    return s;
  }
  }
}

// Mostly a right-hand or lower neighbour as the game makes them, sometimes any cell.
TOperator Clue(int32_t n, const TGrid& g, TByteReader& in) {
  TOperator o;
  const int32_t first = in.Byte() % (n * n);
  o.Row1 = first / n;
  o.Col1 = first % n;
  const uint8_t shape = in.Byte();
  if (shape % 4 < 3) {
    const bool right = shape % 4 < 2 ? o.Col1 + 1 < n : o.Row1 + 1 >= n;
    o.Row2 = right ? o.Row1 : o.Row1 + 1;
    o.Col2 = right ? o.Col1 + 1 : o.Col1;
    if (o.Row2 >= n || o.Col2 >= n) // the bottom-right cell: a clue on itself
      o.Row2 = o.Row1, o.Col2 = o.Col1;
  } else {
    const int32_t second = in.Byte() % (n * n);
    o.Row2 = second / n;
    o.Col2 = second % n;
  }
  o.Symbol = Symbol(g[o.Row1][o.Col1], g[o.Row2][o.Col2], in);
  return o;
}

void Print(int32_t n, const TGrid& g, const TOperators& clues) {
  for (int32_t r = 0; r < n; ++r) {
    for (int32_t c = 0; c < n; ++c)
      std::fprintf(stderr, " %d", g[r][c]);
    std::fprintf(stderr, "\n");
  }
  for (const TOperator& o : clues)
    std::fprintf(stderr, "(%d,%d) (%d,%d) \"%s\" %zu bytes\n", o.Row1, o.Col1, o.Row2, o.Col2,
                 o.Symbol.c_str(), o.Symbol.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TByteReader in(data, size);
  const int32_t n = 4 + in.Byte() % 3;
  TGrid entries;
  // Outside n x n: one junk value everywhere, a repeat in every row and column there.
  const int32_t outside = CellValue(in.Byte());
  for (auto& row : entries)
    row.fill(outside);
  if (in.Byte() % 8 == 0) {
    for (int32_t r = 0; r < n; ++r)
      for (int32_t c = 0; c < n; ++c)
        entries[r][c] = CellValue(in.Byte());
  } else {
    FillNearLatin(n, entries, in);
  }
  TOperators clues(in.Byte() % 17);
  for (TOperator& clue : clues)
    clue = Clue(n, entries, in);

  const bool expected = OracleCheck(n, entries, clues);
  if (CheckEntries(n, entries, clues) != expected) {
    std::fprintf(stderr, "CheckEntries differs from the plain check, which says %s\n",
                 expected ? "solved" : "not solved");
    Print(n, entries, clues);
    std::abort();
  }
  return 0;
}
