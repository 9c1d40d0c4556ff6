// The game's own instance of the puzzle supply.
#include "puzzlesupply.h"

template class TPuzzleSupplyOf<TGameRandom>;

TPuzzleSupply SeededPuzzleSupply(uint32_t seed, TGridWorkers gridWorkers) {
  TGameRandom random;
  random.SeedRandom(seed);
  return TPuzzleSupply(random, std::move(gridWorkers));
}
