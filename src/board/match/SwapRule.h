#pragma once

#include "board/Cell.h"

namespace flonk {

// Whether an item that steps onto a cell completes a line of three or a square there, where `matches` tells the cells
// whose items match it. The cell that it comes from does not count.
template <class Test>
bool CompletesMatch(Cell from, Cell to, Test matches) {
    const Cell ahead = to - from;
    const Cell left{-ahead.row, ahead.col};
    const Cell right{ahead.row, -ahead.col};

    const bool matchesAhead = matches(to + ahead);
    const bool matchesLeft = matches(to + left);
    const bool matchesRight = matches(to + right);
    const auto goesOnAlong = [&](Cell side) {
        return matches(to + side + side) || (matchesAhead && matches(to + side + ahead));
    };
    return (matchesLeft && matchesRight) || (matchesAhead && matches(to + ahead + ahead)) ||
           (matchesLeft && goesOnAlong(left)) || (matchesRight && goesOnAlong(right));
}

} // namespace flonk
