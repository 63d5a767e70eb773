/*
 * Finds the spots no item can reach, by a flood fill over the board. It starts from the cells
 * where items appear, then follows every way an item can move on: down, diagonally, along shifters
 * and through portals. Whatever is still unmarked at the end, and needs filling, is the answer.
 * Only the layout counts, not the order or timing of moves.
 */
#include "support/Refill.h"

#include <deque>

#include "board/Board.h"
#include "board/Grid.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr Cell down{0, -1};

// Both parts are needed: a piece that cannot fall but can be destroyed frees its spot in the end,
// so it does not count.
bool StaysForGood(const Spot& spot) {
    const Ref<Item> item = spot.GetItem();
    return item && !item->IsCascadable() && item->IsIndestructible();
}

class RefillMap {
public:
    explicit RefillMap(const Board& board) : board(board), fed(board.GetBoardCols(), board.GetBoardRows(), false) {
        for (int col = 0; col < fed.Cols(); ++col)
            for (int row = 0; row < fed.Rows(); ++row)
                if (IsSource({col, row}))
                    Feed({col, row});
        // Feed adds newly reached cells while this runs. The loop still ends, since a cell is
        // queued only once.
        while (!due.empty()) {
            const Cell cell = due.front();
            due.pop_front();
            PassOn(cell);
        }
    }

    CellList Unfilled() const {
        CellList cells;
        for (int col = 0; col < fed.Cols(); ++col)
            for (int row = 0; row < fed.Rows(); ++row) {
                const Spot& spot = SpotAt({col, row});
                if (!spot.IsHole() && !StaysForGood(spot) && !fed[{col, row}])
                    cells.push_back({col, row});
            }
        return cells;
    }

private:
    const Spot& SpotAt(Cell cell) const { return *board.GetSpot(cell); }

    // An emitter on a hole below the top row fills the hole itself, and the item falls out of it.
    bool IsSource(Cell cell) const {
        const Spot& spot = SpotAt(cell);
        if (StaysForGood(spot))
            return false;
        if (spot.HasSpawnEmitter() && !spot.IsHole())
            return true;
        // With nine rows, an emitter on a hole in row 3 counts as a source, but one on a hole in
        // row 8 does not.
        return spot.HasEmitter() && (!spot.IsBlocker() || cell.row < fed.Rows() - 1);
    }

    // Marking the cell before it is queued keeps a shifter ring or a pair of portals from going
    // round forever. Cells off the board are ignored, so callers need not check them.
    void Feed(Cell cell) {
        if (fed.Contains(cell) && !fed[cell] && !StaysForGood(SpotAt(cell))) {
            fed[cell] = true;
            due.push_back(cell);
        }
    }

    // Where an item in this cell can go next.
    void PassOn(Cell cell) {
        const Spot& spot = SpotAt(cell);
        if (const auto below = FreeCellBelow(cell))
            Feed(*below);
        // The diagonals are tried even when the way straight down is free, because the spot below
        // may be full when an item arrives.
        if (spot.CanHaveItem() && cell.row > 0)
            for (const Cell side : {cell + Cell{-1, -1}, cell + Cell{1, -1}})
                if (fed.Contains(side) && SpotAt(side).CanHaveItem())
                    Feed(side);
        for (const Ref<Shifter>& tile : board.GetShifterList())
            if (tile->GetSource() == cell)
                Feed(tile->GetTarget());
        // A portal is found through the spot it leads to, so all spots are searched for one whose
        // source is this cell.
        for (int col = 0; col < fed.Cols(); ++col)
            for (int row = 0; row < fed.Rows(); ++row)
                if (const Ref<Portal> portal = SpotAt({col, row}).GetTargetPortal();
                    portal && portal->GetSource() == cell)
                    Feed({col, row});
    }

    // The first spot down the column past pass-through spots, unless a hole or a piece that stays comes first.
    std::optional<Cell> FreeCellBelow(Cell cell) const {
        // Starts one row below the given cell and returns nothing when it runs off the bottom,
        // even if it has crossed pass-through spots.
        for (cell = cell + down; fed.Contains(cell); cell = cell + down) {
            const Spot& spot = SpotAt(cell);
            if (spot.IsBlocker() || StaysForGood(spot))
                return {};
            if (!spot.IsPassthru())
                return cell;
        }
        return {};
    }

    const Board& board;
    Grid<bool> fed;
    std::deque<Cell> due;
};

} // namespace

CellList UnfillableSpots(const Board& board) {
    return RefillMap(board).Unfilled();
}

} // namespace flonk
