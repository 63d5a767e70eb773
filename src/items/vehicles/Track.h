#pragma once

#include <vector>

#include "board/Cell.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {

// The pieces of a track car's or a trolley's track, in driving order. The first lies on the vehicle's own cell.
using Track = std::vector<ShifterSpec>;

inline Cell SourceOf(const ShifterSpec& piece) {
    return {piece.sourceCol, piece.sourceRow};
}

inline Cell TargetOf(const ShifterSpec& piece) {
    return {piece.targetCol, piece.targetRow};
}

// A track that starts anywhere else is of no use to a vehicle.
inline bool StartsAt(const Track& track, Cell cell) {
    return !track.empty() && SourceOf(track.front()) == cell;
}

} // namespace flonk
