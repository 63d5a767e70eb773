/*
 * Prints a cell as text, so column 2, row 5 gives (2, 5).
 */
#include "board/Cell.h"

#include <ostream>

namespace flonk {

void PrintTo(Cell cell, std::ostream* out) {
    *out << "(" << cell.col << ", " << cell.row << ")";
}

} // namespace flonk
