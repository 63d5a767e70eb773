#pragma once

#include "items/vehicles/Track.h"

namespace flonk {

// A vehicle's track through two or more neighbouring cells, as the editor would record it: closed if it ends beside its
// start. The last piece ends the line, and so do those with the given indexes.
Track TrackThrough(const CellList& cells, const std::vector<int>& stationIndexes = {});

} // namespace flonk
