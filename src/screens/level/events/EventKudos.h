#pragma once

#include <vector>

#include "screens/level/endings/KudoSpec.h"

namespace flonk {

class Board;

// The lines that the victory screen gives the timed events of the level, and the warnings of the defeat screen:
// what was collected, or what a defeat loses.
std::vector<KudoSpec> EventKudos(const Board& board, bool isVictory);

} // namespace flonk
