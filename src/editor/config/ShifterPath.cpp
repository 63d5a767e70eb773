/*
 * Works out whether a zip path closes on itself, and compares paths by their tiles' source cells.
 */
#include "editor/config/ShifterPath.h"

#include <algorithm>

#include "board/Shifter.h"

namespace flonk {

// Two adjacent tiles would pass as a loop, hence more than two; that test also guards front() on
// an empty list. The members must stay declared in this order.
ShifterPath::ShifterPath(std::vector<Ref<Shifter>> tiles, bool link)
    : shifters(std::move(tiles)),
      isClosedLoop(shifters.size() > 2 && AreNeighbours(shifters.front()->GetSource(), shifters.back()->GetSource())),
      linkToNext(link && !isClosedLoop) {}

bool ShifterPath::Covers(Cell cell) const {
    return std::ranges::any_of(shifters, [&](const Ref<Shifter>& tile) { return tile->GetSource() == cell; });
}

bool ShifterPath::Overlaps(const ShifterPath& other) const {
    return std::ranges::any_of(shifters, [&](const Ref<Shifter>& tile) { return other.Covers(tile->GetSource()); });
}

} // namespace flonk
