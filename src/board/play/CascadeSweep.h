#pragma once

#include "board/BoardPlayState.h"

namespace flonk {

// Decides one whole cascade before anything moves on screen. It sweeps the rows from the bottom until nothing more
// can fall, slide, drop out, pass through a portal or be emitted, and queues the moves that follow from that.
class CascadeSweep {
public:
    explicit CascadeSweep(Board& board);

    // True when anything acted.
    bool Run();

private:
    bool CascadeRow(int row);
    bool CascadeSpotVert(Cell cell);
    bool CascadeSpotDiag(Cell cell);
    bool HasCascadePath(Cell target) const;
    bool CanPortalFeed(const Spot& targetSpot) const;
    std::optional<Cell> FindFreeCellBelow(Cell cell) const;
    bool IsVacant(Cell cell) const;
    bool CanFall(Cell cell) const;
    bool TakeHoldOf(Cell cell);

    bool DropSpotItem(Cell cell);
    bool CascadeEmitMasterItem(Cell cell, Cell destination);
    bool CascadeSpotPortal(Cell target);
    bool CascadeMoveMasterItem(Cell source, Cell target, VoidDelegate preMove = {}, VoidDelegate postMove = {});

    Board& board;
    const Grid<Ref<Spot>>& spots;
    const Grid<Ref<Item>>& masterBoard;
    std::vector<int> dropsByColumn;

    // The items that have left through each portal source. None may do so twice, or a loop would never end.
    std::set<std::pair<Cell, unsigned>> portalCascadedItems;
};

} // namespace flonk
