#pragma once

#include <cstdlib>
#include <vector>

#include "board/Cell.h"
#include "engine/scene/Ref.h"

namespace flonk {

class Shifter;

inline bool AreNeighbours(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

// One zip path on the editing board. A closed loop is never linked to the next path.
struct ShifterPath {
    ShifterPath(std::vector<Ref<Shifter>> tiles, bool link);

    bool Covers(Cell cell) const;
    bool Overlaps(const ShifterPath& other) const;

    std::vector<Ref<Shifter>> shifters;
    bool isClosedLoop;
    bool linkToNext;
};

} // namespace flonk
