// Which swaps and combinations are legal.
#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "board/match/SwapRule.h"
#include "items/Item.h"

namespace flonk {
namespace {

// An item on which a bug is about to land stays where it is.
bool HasDraggableItem(const Board& board, Cell cell) {
    // The item is tested first, so the spot is looked up only for a cell that holds one. A
    // neighbour beyond the edge thus drops out here.
    const Ref<Item> item = board.GetSpotItem(cell);
    return item && item->IsDraggable() && !board.GetSpot(cell)->SuppressItemDrag() &&
           !board.AnyItemDibsOnSpot(cell.col, cell.row);
}

// The item is still on record at its old cell, which the pattern test leaves out. Going from
// column 2, row 3 to column 3, row 3, the pairs tried are rows 2 and 4 of column 3, columns 4 and
// 5 of row 3, rows 4 and 5 of column 3, and rows 1 and 2 of column 3, then the two squares toward
// column 4.
bool MakesMatch(const Board& board, const Ref<Item>& item, Cell from, Cell to) {
    return CompletesMatch(from, to, [&](Cell cell) { return board.SpotItemCanMatch(cell.col, cell.row, item); });
}

// Column by column from the bottom, each cell with its right and then its upper neighbour.
std::vector<SpotPair> FindValidMoves(const Board& board, std::size_t mostWanted) {
    std::vector<SpotPair> moves;
    for (int col = 0; col < board.GetBoardCols(); ++col) {
        // The limit is checked once per cell, and a cell can add two moves, so a limit of 1 may
        // give back two.
        for (int row = 0; row < board.GetBoardRows() && moves.size() < mostWanted; ++row) {
            // Two neighbours are enough, because the swap and combination tests both try either
            // item in either role. Each adjacent pair is thus looked at once.
            for (const Cell to : {Cell{col + 1, row}, Cell{col, row + 1}})
                if (board.SpotsCanSwapItems(col, row, to.col, to.row) ||
                    board.SpotsCanCombineItems(col, row, to.col, to.row))
                    moves.push_back({col, row, to.col, to.row});
        }
    }
    return moves;
}

} // namespace

// With forRealz set, a level's permission to swap without a match is ignored and the swap has to
// make one. A match by either of the two items is enough, but items of the same colour are
// refused.
bool Board::SpotsCanSwapItems(int sourceCol, int sourceRow, int targetCol, int targetRow, bool forRealz) const {
    const Cell source{sourceCol, sourceRow};
    const Cell target{targetCol, targetRow};
    if (!HasDraggableItem(*this, source) || !HasDraggableItem(*this, target))
        return false;
    if (!forRealz && boardProtocol->CanSwapWithoutMatch())
        return true;

    const Ref<Item> sourceItem = GetSpotItem(source);
    const Ref<Item> targetItem = GetSpotItem(target);
    return sourceItem->GetColor() != targetItem->GetColor() &&
           (MakesMatch(*this, sourceItem, source, target) || MakesMatch(*this, targetItem, target, source));
}

bool Board::SpotsCanCombineItems(int sourceCol, int sourceRow, int targetCol, int targetRow) const {
    if (!HasDraggableItem(*this, {sourceCol, sourceRow}) || !HasDraggableItem(*this, {targetCol, targetRow}))
        return false;
    const Ref<Item> sourceItem = GetSpotItem(sourceCol, sourceRow);
    const Ref<Item> targetItem = GetSpotItem(targetCol, targetRow);
    return sourceItem->CanCombineWithItem(targetItem) || targetItem->CanCombineWithItem(sourceItem);
}

bool Board::SpotItemCanMatch(int sourceCol, int sourceRow, Ref<Item> targetItem) const {
    const Ref<Item> item = GetSpotItem(sourceCol, sourceRow);
    return item && item->CanMatchWithItem(std::move(targetItem));
}

std::vector<SpotPair> Board::GetAllValidMoves() const {
    return FindValidMoves(*this, SIZE_MAX);
}

bool Board::AnyValidMoves() const {
    return !FindValidMoves(*this, 1).empty();
}

} // namespace flonk
