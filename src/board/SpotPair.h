#pragma once

#include "board/Cell.h"

namespace flonk {

// One move, or one step of a shuffle: from a source cell to a target cell.
struct SpotPair {
    int sourceCol = 0;
    int sourceRow = 0;
    int targetCol = 0;
    int targetRow = 0;

    Cell Source() const { return {sourceCol, sourceRow}; }
    Cell Target() const { return {targetCol, targetRow}; }
    bool operator==(const SpotPair&) const = default;
};

// Tests print a move that they compare as "(col, row) to (col, row)".
void PrintTo(const SpotPair& move, std::ostream* out);

} // namespace flonk
