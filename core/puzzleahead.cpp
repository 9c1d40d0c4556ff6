// The game's own instance of the puzzles made ahead.
#include "puzzleahead.h"

template class TPuzzleAheadOf<TGameRandom>;
