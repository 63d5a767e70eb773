#pragma once

#include <set>

#include "hub/levels/LevelData.h"
#include "items/vehicles/Track.h"

namespace flonk {

// Changes the size of a level's record. What no longer fits is kept here, and goes back at the first growth that
// makes room for it; only vehicles whose track leaves the board are lost. Top drops, and warps from the bottom to the
// top, follow the top row. A zip path that runs straight off the right or the top edge goes on doing so.
class LevelResizer {
public:
    explicit LevelResizer(LevelData& level) : level(level) {}

    // A new column gets a standard top drop, unless it is one of those whose drop the editor still remembers.
    void Resize(int cols, int rows, const std::set<int>& rememberedDropCols);

private:
    // A top drop, or a warp into the top row, goes back to the top row wherever that is by then.
    template <class Spec>
    struct Overflow {
        Spec spec;
        bool followsTop;
    };

    bool Fits(Cell cell) const;
    bool Fits(const Track& path) const;
    bool HasRoomFor(const PortalSpec& portal) const;
    int TopRow() const { return static_cast<int>(level.boardRows) - 1; }

    void AdjustAndSaveEmitters();
    void AdjustAndSavePortals();
    void DeleteStrandedVehicles();
    void SaveOverflowSpots();
    void SaveOverflowItems();
    void TrimAndSaveOverflowShifterPaths();
    Track Trimmed(Track path) const;

    void RestoreOverflowEmitters();
    void RestoreOverflowPortals();
    void RestoreOverflowSpots();
    void RestoreOverflowItems();
    void ExtendAndRestoreOverflowShifterPaths();
    void Extend(Track& path) const;
    bool IsOpenToZipPaths(Cell cell) const;
    void AutoConfigNewColEmitters(const std::set<int>& rememberedDropCols);

    LevelData& level;
    Cell prevCorner; // the top right cell before the change

    std::vector<Overflow<EmitterSpec>> overflowEmitterSpecs;
    std::vector<Overflow<PortalSpec>> overflowPortalSpecs;
    std::vector<SpotSpec> overflowSpotSpecs;
    std::vector<ItemSpec> overflowItemSpecs;
    std::vector<Track> overflowShifterSpecLists;
};

} // namespace flonk
