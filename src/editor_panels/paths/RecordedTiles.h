#pragma once

#include "board/Shifter.h"
#include "hub/levels/LevelSpecs.h"

// What zip paths and tracks do alike with the tiles of a drag.
namespace flonk::recordedTiles {

// Gives each tile its final shape and target, with the first taken to follow the last.
inline void ShapeAsRing(const std::vector<Ref<Shifter>>& tiles) {
    const std::size_t count = tiles.size();
    for (std::size_t index = 0; index < count; ++index)
        tiles[index]->UpdateTargetAndFlavor(tiles[(index + count - 1) % count], tiles[(index + 1) % count], true);
}

inline std::vector<ShifterSpec> ToSpecs(const std::vector<Ref<Shifter>>& tiles) {
    std::vector<ShifterSpec> specs;
    for (const Ref<Shifter>& tile : tiles)
        specs.push_back({tile->GetSourceCol(), tile->GetSourceRow(), tile->GetTargetCol(), tile->GetTargetRow(),
                         tile->GetFlavor()});
    return specs;
}

} // namespace flonk::recordedTiles
