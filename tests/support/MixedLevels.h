#pragma once

#include "hub/levels/LevelData.h"

namespace flonk {

// Two 9 x 9 levels that between them hold every kind of piece, each set up to do its work: the devices and vehicles
// (with a closed race track and a curved three-station trolley line), and the bombs, blockers and special pieces.
// Both refill from above and start full, with 25 moves and goals that those kinds count.
LevelData WorkshopLevel();
LevelData OddmentsLevel();

} // namespace flonk
