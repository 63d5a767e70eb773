#pragma once

#include "board/Cell.h"

namespace flonk {

class Board;

// The spots that, once emptied, nothing could ever fill again by the board's own rules: items fall straight down
// past pass-through spots and stop on a hole, slide diagonally into a spot below, come out of a portal, are carried
// along a shifter path, and start at an emitter or a spring. A piece that never leaves its spot (a zap gun, a magnet,
// a garage...) stands in the way like a hole and needs no refill itself; every other piece leaves in the end, and
// every grill opens or breaks, so neither stands in the way. Holes and pass-through spots need nothing.
CellList UnfillableSpots(const Board& board);

} // namespace flonk
