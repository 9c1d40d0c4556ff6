// A random script of sizes and paces against GeneratePuzzle in a plain loop, for whatever
// makes the game's puzzles ahead.
#pragma once

#include "generator.h"
#include "puzzle.h"
#include "random.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

// How the next puzzle is asked for: at once, after the work ahead is done, a little later,
// or twice in a row.
enum class TPace { AtOnce, AfterWait, AfterPause, TakenTwice };

// `steps` steps from `seed`, the first at 6 x 6 and then at sizes drawn from the script, each
// at a pace drawn below `paces`. `wait()` waits for the work ahead; `check(step, size, pace,
// expected, expectedRandom)` asks for the puzzle and compares it with the plain loop's
// puzzle and the random state after it.
template <class TWait, class TCheck>
void FollowPlainLoop(uint32_t seed, int steps, uint32_t paces, TWait wait, TCheck check) {
  std::mt19937 script(seed);
  TGameRandom random;
  random.SeedRandom(seed);
  TPuzzle expected;
  int32_t size = 6;
  for (int step = 0; step < steps; ++step) {
    const auto pace = static_cast<TPace>(script() % paces);
    if (pace == TPace::AfterWait)
      wait();
    if (pace == TPace::AfterPause)
      std::this_thread::sleep_for(std::chrono::microseconds(script() % 3000));
    expected.PuzzleSize = size;
    GeneratePuzzle(expected, random);
    check(step, size, pace, expected, random);
    size = 4 + static_cast<int32_t>(script() % 3);
  }
}
