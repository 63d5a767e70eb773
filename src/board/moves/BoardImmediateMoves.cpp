// Swaps and combinations without a finger: for powerups, the zapbot, the test players and items that move themselves.
#include "board/BoardPlayState.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "items/Item.h"

namespace flonk {
namespace {

// A combination must score more than this for the ultra sound, so one of exactly 10000 points
// still gets the ordinary sound.
constexpr int ultraCombineScore = 10000;

} // namespace

// Both items slide first, and the board's records change only when the moves have ended. Until
// then each spot still names its old item, and the busy marks tell other code not to rely on that.
void Board::SpotsSwapItemsImmediate(int sourceCol, int sourceRow, int targetCol, int targetRow, VoidDelegate callback) {
    // A move that the finger shows on either cell is taken back first and its slides are run to
    // their end, so that the exchange does not start from items that are halfway through another
    // one.
    ReleaseSpotFromTouch({sourceCol, sourceRow});
    ReleaseSpotFromTouch({targetCol, targetRow});
    const Ref<Spot> source = GetSpot(sourceCol, sourceRow);
    const Ref<Spot> target = GetSpot(targetCol, targetRow);
    const Ref<Item> sourceItem = source->GetItem();
    const Ref<Item> targetItem = target->GetItem();

    DisableSuggestedMoveAnim();
    source->SetIsBusy();
    target->SetIsBusy();
    const FanOut moves(Held([=, this] {
        SyncSpotItem(targetCol, targetRow, sourceItem);
        SyncSpotItem(sourceCol, sourceRow, targetItem);
        source->ClearIsBusy();
        target->ClearIsBusy();
        EnableSuggestedMoveAnim();
        callback();
    }));
    // Either cell may be empty. Then just the other item travels, and the closing step records the
    // empty side as null.
    if (sourceItem)
        MoveItemWrapper(sourceItem, targetCol, targetRow, moves.Part());
    if (targetItem)
        MoveItemWrapper(targetItem, sourceCol, sourceRow, moves.Part());
    moves.Close();
}

// The callback runs at once if either item is missing or the source item is off the board.
// Otherwise it waits for four parts: the zap listeners of both items, the combination or zap
// itself, and the match listeners of the target cell.
void Board::SpotCombineItemsImmediate(Ref<Item> sourceItem, int targetCol, int targetRow, VoidDelegate callback) {
    ReleaseSpotFromTouch({targetCol, targetRow});
    if (sourceItem)
        ReleaseSpotFromTouch(sourceItem->GetCell());
    const Ref<Item> targetItem = GetSpotItem(targetCol, targetRow);
    if (!sourceItem || !targetItem || !IsOnBoard(sourceItem->GetCell())) {
        callback();
        return;
    }

    const FanOut parts(std::move(callback));
    NotifyZapListeners(sourceItem, parts.Part());
    NotifyZapListeners(targetItem, parts.Part());
    DisableSuggestedMoveAnim();
    // The source item is asked first, so it acts when both could. If only the target item can act,
    // it is the one that travels, and the effect fires in the source item's cell.
    if (sourceItem->CanCombineWithItem(targetItem))
        SpotCombineItemsImmediateValidated(sourceItem, targetItem, parts.Part());
    else if (targetItem->CanCombineWithItem(sourceItem))
        SpotCombineItemsImmediateValidated(targetItem, sourceItem, parts.Part());
    else
        ZapInPlaceOf(sourceItem, {targetCol, targetRow}, parts.Part());
    NotifyMatchListenersSinglePos(targetCol, targetRow, parts.Part());
    parts.Close();
}

// The acting item travels to the other one's cell, and the combination fires there.
void Board::SpotCombineItemsImmediateValidated(Ref<Item> actingItem, Ref<Item> otherItem, VoidDelegate callback) {
    const Cell to = otherItem->GetCell();
    // Raised before the travel and lowered only when the effect has ended, so the slide already
    // counts as an active zap.
    IncActiveZapCount();
    const VoidDelegate combine = Held([=, this] {
        SyncSpotItem(to.col, to.row, otherItem);
        ScoreCombination(actingItem, otherItem);
        ForgetItem(actingItem);
        actingItem->CombineWithItem(otherItem, Held([this, callback] {
                                        DecActiveZapCount();
                                        EnableSuggestedMoveAnim();
                                        callback();
                                    }));
    });

    // A powerup's item is made on the cell itself.
    if (actingItem->GetCell() == to) {
        combine();
        return;
    }

    const Ref<Spot> fromSpot = GetSpot(actingItem->GetCell());
    const Ref<Spot> toSpot = GetSpot(to);
    fromSpot->SetIsBusy();
    toSpot->SetIsBusy();
    MoveItemWrapper(actingItem, to.col, to.row, Held([=, this] {
                        fromSpot->ClearIsBusy();
                        toSpot->ClearIsBusy();
                        SetSpotZapped(fromSpot);
                        SetSpotZapped(toSpot);
                        // The cell left behind is emptied before the combination starts, so that
                        // the acting item is no longer on record there when it goes off.
                        SyncSpotItem(fromSpot->GetCol(), fromSpot->GetRow(), nullptr);
                        combine();
                    }));
}

// A powerup's item that combines with nothing takes the cell and goes off by itself.
void Board::ZapInPlaceOf(Ref<Item> newItem, Cell cell, VoidDelegate callback) {
    // The points have to be read before the old item is destroyed on the next step. Zero or
    // negative values add nothing.
    if (const int points = GetSpotItem(cell)->GetZapScoreValue(); points > 0)
        IncScore(points);
    DestroySpotItem(cell.col, cell.row);
    SyncSpotItem(cell.col, cell.row, newItem);
    ZapSpotItem(cell.col, cell.row, std::move(callback));
    EnableSuggestedMoveAnim();
}

void Board::ScoreCombination(Ref<Item> actingItem, Ref<Item> otherItem) {
    const int points = actingItem->GetCombineWithItemScoreValue(otherItem);
    if (points > ultraCombineScore)
        PlaySoundItemCombineUltra();
    else
        PlaySoundItemCombine();
    // A negative value counts as zero, so a combination cannot lower the score.
    IncScore(std::max(points, 0));
}

} // namespace flonk
