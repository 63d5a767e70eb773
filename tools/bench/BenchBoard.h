#pragma once

#include "board/Board.h"

namespace flonk {

// What stands on a bench board besides plain items: nothing, or one of the two mixed levels that between them hold
// every kind of piece, grown to the board's size.
enum class BenchLayout { plain, workshop, oddments };

// Opens a scene with a full, settled board of that size, whose goals and moves never run out. The seed decides the
// deal.
Ref<Board> OpenBenchBoard(unsigned size, unsigned seed, BenchLayout layout = BenchLayout::plain);

// The same scene after its first frame, before the board has settled.
Ref<Board> OpenBenchScene(unsigned size, unsigned seed, BenchLayout layout = BenchLayout::plain);

// The layout a benchmark's argument names, and its name for the report.
BenchLayout LayoutOf(long argument);
const char* NameOf(BenchLayout layout);

} // namespace flonk
