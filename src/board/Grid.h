#pragma once

#include <vector>

#include "board/Cell.h"

namespace flonk {

// One value for each cell of a board. Walking it goes column by column, each from the bottom up.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows, const T& value = {}) : cols(cols), rows(rows), values(cols * rows, value) {}

    int Cols() const { return cols; }
    int Rows() const { return rows; }
    bool Contains(Cell cell) const { return cell.col >= 0 && cell.col < cols && cell.row >= 0 && cell.row < rows; }

    // The cell must lie inside.
    decltype(auto) operator[](Cell cell) { return values[cell.col * rows + cell.row]; }
    decltype(auto) operator[](Cell cell) const { return values[cell.col * rows + cell.row]; }

    void Fill(const T& value) { values.assign(values.size(), value); }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    int cols = 0;
    int rows = 0;
    std::vector<T> values;
};

} // namespace flonk
