/*
 * Tells whether the simulated board has a move left, by trying each pair of neighbouring cells as
 * a swap and as a combination. Nothing is moved: a swap is judged by asking what each item would
 * match with in its new place.
 */
#include "board/Spot.h"
#include "board/match/SwapRule.h"
#include "items/Item.h"
#include "sim/BoardSimState.h"

namespace flonk {

bool BoardSimState::AnyValidMoves() const {
    // PieceAt comes first, as it also turns away targets beyond the last column or row before
    // ground is read.
    const auto isFree = [&](Cell cell) { return PieceAt(cell) && !ground[cell].spot->SuppressItemDrag(); };
    for (int col = 0; col < GetBoardCols(); ++col) {
        for (int row = 0; row < GetBoardRows(); ++row) {
            const Cell source{col, row};
            // Looking right and up is enough, since the pair to the left or below was tried from
            // the other cell.
            for (const Cell target : {Cell{col + 1, row}, Cell{col, row + 1}})
                if (isFree(source) && isFree(target) &&
                    (CanSwapItems(source, target) || CanCombineItems(source, target)))
                    return true;
        }
    }
    return false;
}

bool BoardSimState::CanSwapItems(Cell source, Cell target) const {
    const auto makesMatch = [&](const Ref<Item>& item, Cell from, Cell to) {
        return CompletesMatch(from, to,
                              [&](Cell cell) { return PieceAt(cell) && PieceAt(cell)->item->CanMatchWithItem(item); });
    };
    const Ref<Item> sourceItem = GetSpotItem(source);
    const Ref<Item> targetItem = GetSpotItem(target);
    // Swapping two items of the same colour is taken to gain nothing.
    if (!sourceItem->IsDraggable() || !targetItem->IsDraggable() || sourceItem->GetColor() == targetItem->GetColor())
        return false;
    return makesMatch(sourceItem, source, target) || makesMatch(targetItem, target, source);
}

bool BoardSimState::CanCombineItems(Cell source, Cell target) const {
    const Ref<Item> sourceItem = GetSpotItem(source);
    const Ref<Item> targetItem = GetSpotItem(target);
    // Asked both ways, since either item may be the one that accepts the other.
    return sourceItem->CanCombineWithItem(targetItem) || targetItem->CanCombineWithItem(sourceItem);
}

} // namespace flonk
