/*
 * Prints a move as text; GoogleTest finds it through the namespace of SpotPair.
 */
#include "board/SpotPair.h"

#include <ostream>

namespace flonk {

void PrintTo(const SpotPair& move, std::ostream* out) {
    *out << "(" << move.sourceCol << ", " << move.sourceRow << ") to (" << move.targetCol << ", " << move.targetRow
         << ")";
}

} // namespace flonk
