#pragma once

#include <set>

#include "board/Cell.h"

namespace flonk {

// What the self-moving blockers of one kind need to know of each other. The board keeps it, so it ends with the level.
struct WanderPlans {
    std::set<Cell> claimedCells; // which one of them is on its way to
    int delayedCount = 0;        // moves that are decided, but have not started
};

} // namespace flonk
