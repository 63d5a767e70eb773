#pragma once

#include <compare>
#include <iosfwd>
#include <vector>

namespace flonk {

// A place on the board: column 0 is at the left and row 0 at the bottom. Cells just off the board are valid values.
struct Cell {
    int col = 0;
    int row = 0;

    constexpr Cell operator+(Cell step) const { return {col + step.col, row + step.row}; }
    constexpr Cell operator-(Cell other) const { return {col - other.col, row - other.row}; }
    auto operator<=>(const Cell&) const = default;
};

// Tests print a cell that they compare as "(col, row)".
void PrintTo(Cell cell, std::ostream* out);

// Cells in the order in which they are acted on. A cell may be listed twice.
using CellList = std::vector<Cell>;

// The steps to the four neighbours: left, right, below, above.
inline constexpr Cell sideSteps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace flonk
