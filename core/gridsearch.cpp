// The game's own instance of the grid stage on several threads.
#include "gridsearch.h"

template bool SearchLatinSquare(int32_t, TGrid&, TGameRandom&, const TGridWorkers&, std::stop_token,
                                const TWorkerPlacement*, TGridSearchStats*,
                                TGridHelp<TGameRandom>*);
template bool GeneratePuzzleSearched(TPuzzle&, TGameRandom&, const TGridWorkers&, std::stop_token,
                                     const TWorkerPlacement*, TGridHelp<TGameRandom>*);
