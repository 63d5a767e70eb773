// What the board makes of the drags and taps that its items report.
#include "board/Emitter.h"
#include "board/Portal.h"
#include "board/Shifter.h"
#include "board/Spot.h"
#include "board/SpotAnimDirector.h"
#include "board/moves/TouchMove.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {
namespace {

bool IsActionPending(const TouchState& touch) {
    return touch.lastTouchDelayedAction != TouchState::Action::None;
}

} // namespace

// This only shows a move: a combination if possible, else a swap, else a nudge. The board's
// records stay as they are until ItemDragFinalize commits it. A further drag is ignored while a
// shown move is still pending.
void Board::ItemDragTentative(int col, int row, const std::string& dragDir, Ref<Item> item) {
    const TouchMove move(*this);
    TouchState& touch = state->touch;
    if (IsActionPending(touch))
        return;
    // Slides left from an earlier move or its retraction are brought to their end, so that the
    // checks below do not judge items that are still sliding.
    move.FinishSlides();

    // The press was allowed, but the finger may have rested since.
    if (IsPowerupActive() || IsShifting() || IsShuffleDying() || IsLevelTryOver() || IsVersusOpponentTurn() ||
        IsWaitingForVersusTurnChange())
        return;
    DisableSuggestedMoveAnim();

    const Cell source{col, row};
    const Cell target = source + Shifter::GetDirStep(dragDir);
    if (target == source) {
        Log("error: Board.ItemDragTentative invalid dragDir {}", dragDir);
        return;
    }
    // Combining takes precedence, so a pair that can combine is not tested for a swap. The false
    // in the swap test lets through swaps without a match where the level permits them.
    const bool canCombine = SpotsCanCombineItems(col, row, target.col, target.row);
    const bool canSwap = !canCombine && SpotsCanSwapItems(col, row, target.col, target.row, false);
    if (!canCombine && !canSwap && item->GetCell() == target)
        return;

    // These must be set before the slide starts. A slide that ends at once calls ItemDragFinalize,
    // which has to see the finger still down, or the move would be committed before the release.
    touch.touchFinalized = false;
    touch.touchInProgress = true;
    touch.draggedItem = std::move(item);
    if (canCombine)
        move.SpotsCombineItemsTentative(source, target);
    else if (canSwap)
        move.SpotsSwapItemsTentative(source, target);
    else
        move.SpotNudgeItem(source, target);
}

void Board::ItemDragHome(VoidDelegate callback) {
    TouchMove(*this).Retract(std::move(callback));
}

// A touch counts as a tap only if it showed no move: a drag sets touchFinalized to false, and it
// stays so until the move is settled. If the finger lifts during a slide, the finalize call here
// does nothing, and the end of the last slide calls it again.
void Board::ItemDragRelease(Ref<Item> item) {
    TouchState& touch = state->touch;
    touch.touchInProgress = false;
    if (item && touch.touchFinalized && touch.slidingItems.empty() && !IsActionPending(touch)) {
        item->Tap();
        TapSpot(GetSpot(item->GetCell()));
    }
    TouchMove(*this).ItemDragFinalize();
}

void Board::ItemDragCancel(VoidDelegate callback) {
    TouchState& touch = state->touch;
    // The touch ends before the retraction begins, because ItemDragFinalize returns early as long
    // as touchInProgress is set.
    if (std::exchange(touch.touchInProgress, false) && touch.draggedItem)
        touch.draggedItem->ForgetTouch();
    // A pending move keeps its source spot, since the retraction below still has to slide items
    // back from it.
    if (!IsActionPending(touch))
        touch.lastTouchSourceSpot = nullptr;
    ItemDragHome(std::move(callback));
    TouchMove(*this).ItemDragFinalize();
}

// Code that is about to change a cell calls this to get the finger's move out of the way. A
// pending move is cancelled, and then its way home is run to the end, so that the items are not
// left sliding.
void Board::ReleaseSpotFromTouch(Cell cell) {
    const TouchState& touch = state->touch;
    if (!IsActionPending(touch) && touch.slidingItems.empty())
        return;
    // A nudge has no target spot, so only its source cell counts as touched. For a swap or
    // combination both cells do.
    if (cell != touch.lastTouchSource && (cell != touch.lastTouchTarget || !touch.lastTouchTargetSpot))
        return;
    if (IsActionPending(touch))
        ItemDragCancel();
    TouchMove(*this).FinishSlides();
}

// No release will come from an item that was destroyed under the finger.
void Board::EndTouchIfItemIsGone() {
    if (state->touch.touchInProgress && !state->touch.draggedItem)
        ItemDragCancel();
}

// This stays true after the finger has lifted, until the shown move has been committed or taken
// back.
bool Board::IsTouchInProgress() const {
    return state->touch.touchInProgress || IsActionPending(state->touch);
}

bool Board::IsSpotTouchInProgress(int col, int row) const {
    const Cell cell{col, row};
    return IsTouchInProgress() && (cell == state->touch.lastTouchSource || cell == state->touch.lastTouchTarget);
}

Ref<Spot> Board::GetLastTouchSourceSpot() const {
    return state->touch.lastTouchSourceSpot;
}

Ref<Spot> Board::GetLastTouchTargetSpot() const {
    return state->touch.lastTouchTargetSpot;
}

// The emitter that is drawn on a cell belongs to the spot below it.
void Board::TapSpot(Ref<Spot> spot) {
    if (!spot)
        return;
    if (const Ref<Spot> below = GetSpot(spot->GetCol(), spot->GetRow() - 1))
        ShowEmitterInfo(below->GetEmitter());
    ShowEmitterInfo(spot->GetSpawnEmitter());
    TickleSpotShifters(spot);
}

void Board::TicklePortalPair(Ref<Portal> portal) {
    if (AllPlayerLevelGoalsReached())
        return;
    // The link may be known from either end. A portal without a source portal is looked up the
    // other way, through the target portal of the spot it leads to.
    Ref<Portal> partner = portal->GetSourcePortal();
    if (const Ref<Spot> targetSpot = GetSpot(portal->GetTarget()); !partner && targetSpot)
        partner = targetSpot->GetTargetPortal();
    if (!partner) {
        Log("TicklePortalPair called with invalid portal");
        return;
    }
    partner->Tickle();
    portal->Tickle();
}

// The result tells whether an override is set, not whether it ran. With one set, a null item or an
// item that is not at rest in its cell still returns true, but the callback is not called.
bool Board::OverrideItemClick(Ref<Item> item) {
    // Copied, since the override usually removes itself.
    const ItemClickOverrideDelegate callback = state->touch.itemClickOverrideCallback;
    if (!item || !callback)
        return bool(callback);
    // An item in an exchange belongs to neither cell until both items have arrived, and a star that is dropping out
    // below the board to none.
    if (const Ref<Spot> spot = GetSpot(item->GetCell());
        !spot || spot->IsBusy() || GetSpotItem(item->GetCell()) != item)
        PlaySoundBuzzer();
    else
        callback(item);
    return true;
}

void Board::SetItemClickOverrideCallback(ItemClickOverrideDelegate callback) {
    state->touch.itemClickOverrideCallback = std::move(callback);
}

// The timer is not started in edit mode, so callers need not check for that themselves.
void Board::EnableSuggestedMoveAnim() {
    if (!IsEditModeActive())
        spotAnimDirector->SetTickleTimer();
}

void Board::DisableSuggestedMoveAnim() {
    spotAnimDirector->ClearTickleTimer();
}

void Board::ResetAllSpotBGColors() {
    for (const Ref<Spot>& spot : state->grid.boardSpots)
        spot->SetBGColor(Spot::restColor, "fast");
}

} // namespace flonk
