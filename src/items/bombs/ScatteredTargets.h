#pragma once

#include "items/Item.h"

namespace flonk {

// Draws up to five items from all over the board for a firecracker or a glitter popper: where it can, one from each
// half of the board, and the rest from anywhere.
std::vector<Ref<Item>> DrawScatteredTargets(const Item& source, bool (*isEligible)(const Item&));

} // namespace flonk
