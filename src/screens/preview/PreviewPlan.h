#pragma once

#include <map>
#include <vector>

#include "board/Cell.h"
#include "hub/levels/LevelSpecs.h"
#include "items/ItemPortrait.h"

namespace flonk {

struct LevelData;

// A level's records sorted by cell, for the preview to draw. Records that name a cell off the board are dropped, and
// of two spots or items on one cell the later holds.
class PreviewPlan {
public:
    struct Contents {
        bool hasEmitter = false;
        bool hasSpawn = false;
        bool isPortalSource = false;
        bool isPortalTarget = false;
        SpotSpec spot;
        std::vector<Sprite> shifters;
        std::vector<Sprite> tracks;
        ItemPortrait item;
    };

    explicit PreviewPlan(const LevelData& levelData);

    bool IsOnBoard(Cell cell) const;

    // A cell off the board holds nothing.
    const Contents& At(Cell cell) const;

    const int boardCols;
    const int boardRows;

private:
    void MarkEmitters(const std::vector<EmitterSpec>& emitterSpecs);
    void MarkPortals(const std::vector<PortalSpec>& portalSpecs);
    void MarkShifters(const std::vector<ShifterSpec>& shifterSpecs);
    void PlaceItems(const std::vector<ItemSpec>& itemSpecs);

    std::map<Cell, Contents> cells;
};

} // namespace flonk
