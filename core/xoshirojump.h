// Jumps of xoshiro128** by a fixed number of words: x^L modulo its step's characteristic
// polynomial.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The step of xoshiro128** is a linear map T on 128 bits over GF(2). With p its
// characteristic polynomial, p(T) = 0, so T^L = (x^L mod p)(T): L steps at the cost of 128,
// whatever L is. The polynomial is found from the generator itself (Berlekamp-Massey on one
// state bit, which has the full degree 128), so nothing here is copied by hand; all of it
// runs at compile time for a constant L and in microseconds at run time.
namespace xoshiro_jump {

// A polynomial over GF(2): bit i of word i / 64 is the coefficient of x^i.
using TPolynomial = std::array<uint64_t, 5>;

// The coefficients of x^0 .. x^127 of a jump, in the order a jump applies them.
using TJump = std::array<uint32_t, 4>;

constexpr int Degree = 128;

constexpr bool Coefficient(const TPolynomial& p, int i) {
  return (p[i / 64] >> (i % 64)) & 1u;
}
constexpr void Flip(TPolynomial& p, int i) {
  p[i / 64] ^= uint64_t{1} << (i % 64);
}

constexpr int DegreeOf(const TPolynomial& p) {
  for (int i = 64 * static_cast<int>(p.size()) - 1; i >= 0; --i)
    if (Coefficient(p, i))
      return i;
  return -1;
}

constexpr TPolynomial ShiftedUp(const TPolynomial& p, int by) {
  TPolynomial r{};
  const int words = by / 64, bits = by % 64;
  for (int w = static_cast<int>(p.size()) - 1; w >= words; --w) {
    r[w] = p[w - words] << bits;
    if (bits > 0 && w - words > 0)
      r[w] |= p[w - words - 1] >> (64 - bits);
  }
  return r;
}

constexpr void Add(TPolynomial& into, const TPolynomial& p) {
  for (std::size_t w = 0; w < p.size(); ++w)
    into[w] ^= p[w];
}

// The generator's state: four 32-bit words.
using TState = std::array<uint32_t, 4>;

// One step of xoshiro128**'s state: TXoshiro128::Next's, and the map whose polynomial this is.
constexpr TState Step(TState s) {
  const uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = (s[3] << 11) | (s[3] >> 21);
  return s;
}

// The characteristic polynomial of the step, of degree 128: the shortest linear recurrence of
// the lowest state bit (Berlekamp-Massey over 256 steps), turned round to the polynomial of T.
constexpr TPolynomial CharacteristicPolynomial() {
  std::array<bool, 2 * Degree> bits{};
  TState s{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};
  for (bool& bit : bits) {
    bit = s[0] & 1u;
    s = Step(s);
  }
  TPolynomial c{}, b{};
  Flip(c, 0);
  Flip(b, 0);
  int length = 0, gap = 1;
  for (int n = 0; n < static_cast<int>(bits.size()); ++n) {
    bool discrepancy = bits[n];
    for (int i = 1; i <= length; ++i)
      discrepancy ^= Coefficient(c, i) && bits[n - i];
    if (!discrepancy) {
      ++gap;
    } else if (2 * length <= n) {
      const TPolynomial previous = c;
      Add(c, ShiftedUp(b, gap));
      length = n + 1 - length;
      b = previous;
      gap = 1;
    } else {
      Add(c, ShiftedUp(b, gap));
      ++gap;
    }
  }
  TPolynomial p{}; // x^length c(1/x)
  for (int i = 0; i <= length; ++i)
    if (Coefficient(c, i))
      Flip(p, length - i);
  return p;
}

inline constexpr TPolynomial Characteristic = CharacteristicPolynomial();

// a * x mod p, for a of degree below 128.
constexpr TPolynomial TimesX(const TPolynomial& a) {
  TPolynomial r = ShiftedUp(a, 1);
  if (Coefficient(r, Degree))
    Add(r, Characteristic);
  return r;
}

// a * b mod p, by Horner's rule over the coefficients of b.
constexpr TPolynomial TimesMod(const TPolynomial& a, const TPolynomial& b) {
  TPolynomial r{};
  for (int i = Degree - 1; i >= 0; --i) {
    r = TimesX(r);
    if (Coefficient(b, i))
      Add(r, a);
  }
  return r;
}

// x^(2^k) mod p.
constexpr TPolynomial XToTheTwoToThe(int k) {
  TPolynomial r{};
  Flip(r, 1);
  for (int i = 0; i < k; ++i)
    r = TimesMod(r, r);
  return r;
}

// x^words mod p.
constexpr TPolynomial XToThe(uint64_t words) {
  TPolynomial r{};
  Flip(r, 0);
  for (int bit = 63; bit >= 0; --bit) {
    r = TimesMod(r, r);
    if ((words >> bit) & 1u)
      r = TimesX(r);
  }
  return r;
}

constexpr TJump JumpOf(const TPolynomial& p) {
  TJump jump{};
  for (int i = 0; i < Degree; ++i)
    if (Coefficient(p, i))
      jump[static_cast<std::size_t>(i / 32)] |= uint32_t{1} << (i % 32);
  return jump;
}

// The jump ahead by `words` words.
constexpr TJump JumpFor(uint64_t words) {
  return JumpOf(XToThe(words));
}

} // namespace xoshiro_jump
