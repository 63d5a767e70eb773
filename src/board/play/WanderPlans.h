#pragma once

#include <map>

#include "board/Cell.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Item;

// What the self-moving blockers of one kind need to know of each other. The board keeps it, so it ends with the level.
struct WanderPlans {
    std::map<Cell, Ref<Item>> dibs; // the cells that some of them are on their way to, and which one goes where
    int delayedCount = 0;           // moves that are decided, but have not started
};

} // namespace flonk
