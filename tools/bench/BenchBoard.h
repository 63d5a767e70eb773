#pragma once

#include "board/Board.h"

namespace flonk {

// Opens a scene with a full, settled board of that size, whose goals and moves never run out. The seed decides the
// deal.
Ref<Board> OpenBenchBoard(unsigned size, unsigned seed);

} // namespace flonk
