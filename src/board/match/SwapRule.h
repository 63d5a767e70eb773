#pragma once

#include <array>
#include <cstddef>

#include "board/Cell.h"

namespace flonk {

using CellDouble = std::array<Cell, 2>;
using CellTriple = std::array<Cell, 3>;

// Whether every cell of one of the pairs matches, where `matches` tells the cells whose items match the item that
// arrives.
template <std::size_t N, class Test>
bool AnyDoublesMatch(const std::array<CellDouble, N>& doubles, Test matches) {
    for (const auto& [first, second] : doubles)
        if (matches(first) && matches(second))
            return true;
    return false;
}

// The same for the other three cells of a square.
template <std::size_t N, class Test>
bool AnyTriplesMatch(const std::array<CellTriple, N>& triples, Test matches) {
    for (const auto& [first, second, third] : triples)
        if (matches(first) && matches(second) && matches(third))
            return true;
    return false;
}

// Whether an item that steps onto a cell completes a line of three or a square there. The cell that it comes from
// does not count.
template <class Test>
bool CompletesMatch(Cell from, Cell to, Test matches) {
    const Cell ahead = to - from;
    const Cell left{-ahead.row, ahead.col};
    const Cell right{ahead.row, -ahead.col};

    // The three neighbours are in nearly every pattern, and are read once.
    const bool matchesAhead = matches(to + ahead);
    const bool matchesLeft = matches(to + left);
    const bool matchesRight = matches(to + right);
    const auto test = [&](Cell cell) {
        if (cell == to + ahead)
            return matchesAhead;
        if (cell == to + left)
            return matchesLeft;
        return cell == to + right ? matchesRight : matches(cell);
    };

    // One on each side across the way it came, or two in a row on one side; then the squares ahead of it.
    const std::array<CellDouble, 4> doubles{{{to + left, to + right},
                                             {to + ahead, to + ahead + ahead},
                                             {to + left, to + left + left},
                                             {to + right, to + right + right}}};
    const std::array<CellTriple, 2> triples{
        {{to + left, to + ahead, to + left + ahead}, {to + right, to + ahead, to + right + ahead}}};
    return AnyDoublesMatch(doubles, test) || AnyTriplesMatch(triples, test);
}

} // namespace flonk
