#pragma once

#include "board/Cell.h"

namespace flonk {

inline constexpr int brickCols = 10;
inline constexpr int brickRows = 19;
inline constexpr int brickLayoutCount = 9;

// The bricks of layout 1 to 9, with row 0 at the top. Any other number gives the first layout.
CellList GetBrickLayout(int levelNumber);

} // namespace flonk
