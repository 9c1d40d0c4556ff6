// A random source whose 6 x 6 never ends: only a stop can end the work on one.
#pragma once

#include "random.h"

#include <cstdint>

// Every 6 x 6 grid attempt clashes in its second row, so such a generation never ends
// unless it is stopped; other sizes draw from the game's generator and finish.
class TEndless6x6 {
public:
  TEndless6x6() { Game.SeedRandom(11); }
  int32_t RandomBelow(int32_t n) {
    if (n != 6)
      return Game.RandomBelow(n);
    // Row 0 gets 1..6 in columns 0..5, then row 1 draws column 0 for its 1: a clash. The
    // remaining five values of that row take columns 1..5, and the next attempt starts over.
    const int32_t column = Drawn % 6;
    ++Drawn;
    return column;
  }

private:
  TGameRandom Game;
  int64_t Drawn = 0;
};
