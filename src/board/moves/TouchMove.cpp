/*
 * Shows the move that a finger makes, then commits it or takes it back. Begin records the move in
 * the board's TouchState, and the items slide or nudge while the spots go on naming them as
 * before. Slides are counted in a list there, and ItemDragFinalize, called at the release and
 * again as slides end, goes through only when the finger is up and that list is empty. It then
 * writes a swap or combination into the board, while a nudge is always undone. Retract removes the
 * pending action before sending the items home, so nothing is left to commit.
 */
#include "board/moves/TouchMove.h"

#include "board/IBoardProtocol.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "items/Item.h"

namespace flonk {

void TouchMove::Begin(Action action, Cell source, Cell target) const {
    TouchState& touch = Touch();
    touch.lastTouchDelayedAction = action;
    touch.lastTouchSource = source;
    touch.lastTouchTarget = target;
    touch.lastTouchSourceSpot = board->GetSpot(source);
    touch.lastTouchTargetSpot = action == Action::Nudge ? nullptr : board->GetSpot(target);
    // Notes a swap that is allowed only because this level asks for no match. It is settled here,
    // before anything moves, and the commit reads it to decide whether the swap costs a move.
    touch.lastTouchSwapWithoutMatch = action == Action::Swap && board->boardProtocol->CanSwapWithoutMatch() &&
                                      !board->SpotsCanSwapItems(source.col, source.row, target.col, target.row);
}

void TouchMove::SpotsSwapItemsTentative(Cell source, Cell target) const {
    Begin(Action::Swap, source, target);
    board->PlaySoundItemTentativeMove();
    SlideItems(target, source, Finalizer());
}

void TouchMove::SpotsCombineItemsTentative(Cell source, Cell target) const {
    Begin(Action::Combine, source, target);
    board->PlaySoundItemTentativeMove();
    // Without a destination for the target item, only the source item travels, and it comes to
    // rest on top of the other.
    SlideItems(target, std::nullopt, Finalizer());
}

void TouchMove::SpotNudgeItem(Cell source, Cell target) const {
    const Ref<Item> item = board->GetSpotItem(source);
    if (!item) {
        Log("***Board.SpotNudgeItem {}, {} spot has no item", source.col, source.row);
        return;
    }

    // The pressed item has fallen away, and this one is still on its way down; or an exchange has brought this one
    // to another cell, whose records change only when its partner has arrived as well.
    if (item->IsMoving() || item->GetCell() != source)
        return;
    Begin(Action::Nudge, source, target);
    board->PlaySoundItemNudge();
    item->NudgeTowardSpot(target.col, target.row, CountSlide(item, Finalizer()));
}

// Both spots are busy until the last item has arrived.
void TouchMove::SlideItems(Cell sourceItemTo, std::optional<Cell> targetItemTo, VoidDelegate callback) const {
    const Ref<Spot> source = Touch().lastTouchSourceSpot;
    const Ref<Spot> target = Touch().lastTouchTargetSpot;
    source->SetIsBusy();
    target->SetIsBusy();
    const FanOut slides([=] {
        // The spots are freed before the callback, which may commit the move and ask for a match
        // pass.
        source->ClearIsBusy();
        target->ClearIsBusy();
        callback();
    });

    const auto slide = [&](const Ref<Item>& item, Cell to) {
        if (item)
            board->MoveItemWrapper(item, to.col, to.row, CountSlide(item, slides.Part()));
    };
    slide(source->GetItem(), sourceItemTo);
    if (targetItemTo)
        slide(target->GetItem(), *targetItemTo);
    slides.Close();
}

// The returned callback takes the item off the list before it passes the call on. In the other
// order, ItemDragFinalize would still find a slide under way and return, and nothing would call it
// again.
VoidDelegate TouchMove::CountSlide(const Ref<Item>& item, VoidDelegate callback) const {
    Touch().slidingItems.push_back(item);
    return [*this, item, callback] {
        std::erase(Touch().slidingItems, item);
        callback();
    };
}

void TouchMove::FinishSlides() const {
    // The loop runs over a copy, because a flushed slide ends and erases its entry from the list.
    for (const Ref<Item>& item : std::vector(Touch().slidingItems))
        item->FlushMoveQueue();
}

VoidDelegate TouchMove::Finalizer() const {
    return [*this] { ItemDragFinalize(); };
}

void TouchMove::Retract(VoidDelegate callback) const {
    TouchState& touch = Touch();
    // The action is cleared before the slides are finished. Ending them can call ItemDragFinalize,
    // which would otherwise commit the very move that is being taken back.
    const Action action = std::exchange(touch.lastTouchDelayedAction, Action::None);
    if (action == Action::None) {
        callback();
        return;
    }

    FinishSlides();
    const VoidDelegate onHome = [*this, callback] {
        board->ResumeInterruptedMove();
        callback();
        ItemDragFinalize();
    };
    if (action == Action::Nudge)
        SpotUnNudgeItem(onHome);
    else if (action == Action::Swap)
        SpotsUnSwapItems(onHome);
    else
        SpotsUnCombineItems(onHome);
}

void TouchMove::SpotsUnSwapItems(VoidDelegate callback) const {
    board->PlaySoundItemRetractMove();
    // The spots were never updated, so the source spot still names the item that set out from it.
    // Sending each spot's item to its own cell undoes the swap.
    SlideItems(Touch().lastTouchSource, Touch().lastTouchTarget, std::move(callback));
}

void TouchMove::SpotsUnCombineItems(VoidDelegate callback) const {
    board->PlaySoundItemRetractMove();
    SlideItems(Touch().lastTouchSource, std::nullopt, std::move(callback));
}

void TouchMove::SpotUnNudgeItem(VoidDelegate callback) const {
    // The nudged item may be gone by now. The callback still has to run, or the touch would stay
    // unfinished.
    if (const Ref<Item> item = board->GetSpotItem(Touch().lastTouchSource))
        item->UnNudgeFromSpot(CountSlide(item, std::move(callback)));
    else
        callback();
}

// Commits the shown move at most once. Released in mid-slide, the first call stops at the
// non-empty list, the call from the last slide goes through, and later ones find touchFinalized
// already true. That flag is tested last, so a call that comes too early does not use it up.
void TouchMove::ItemDragFinalize() const {
    TouchState& touch = Touch();
    if (touch.touchInProgress || !touch.slidingItems.empty() || std::exchange(touch.touchFinalized, true))
        return;

    // A nudge is never committed. Retract clears the action, so the exchange below yields None.
    if (touch.lastTouchDelayedAction == Action::Nudge)
        Retract({});
    const Action action = std::exchange(touch.lastTouchDelayedAction, Action::None);
    if (action == Action::Swap)
        SpotsSwapItemsFinal();
    else if (action == Action::Combine)
        SpotsCombineItemsFinal();
    board->EnableSuggestedMoveAnim();
}

// Writes the swap that the slides have already shown. One made without a match spends no move and
// does not end the player's turn, but still asks for a match pass.
void TouchMove::SpotsSwapItemsFinal() const {
    const TouchState& touch = Touch();
    const bool isRealMove = !touch.lastTouchSwapWithoutMatch;
    board->state->zaps.nextZapSoundIsSwap = true;
    if (isRealMove)
        board->DecRemainingMoveCount(1);

    // Both items are read before either record is written, since the first write replaces the
    // target's entry.
    const Ref<Item> sourceItem = board->GetSpotItem(touch.lastTouchSource);
    const Ref<Item> targetItem = board->GetSpotItem(touch.lastTouchTarget);
    board->SyncSpotItem(touch.lastTouchTarget.col, touch.lastTouchTarget.row, sourceItem);
    board->SyncSpotItem(touch.lastTouchSource.col, touch.lastTouchSource.row, targetItem);

    board->state->match.matchAfterSwapItems = true;
    board->SetNeedMatch();
    if (isRealMove)
        board->PlayerMoveDone();
}

// The acting item leaves the board's books, and the other one stays on the target cell for the effect to remove.
void TouchMove::SpotsCombineItemsFinal() const {
    const Cell source = Touch().lastTouchSource;
    const Cell target = Touch().lastTouchTarget;
    const Ref<Item> sourceItem = board->GetSpotItem(source);
    const Ref<Item> targetItem = board->GetSpotItem(target);
    // Being shown as a combination means that at least one of the two can act, so if the source
    // item cannot, the target item does.
    const bool sourceActs = sourceItem->CanCombineWithItem(targetItem);
    const Ref<Item> actingItem = sourceActs ? sourceItem : targetItem;
    const Ref<Item> otherItem = sourceActs ? targetItem : sourceItem;

    // The turn is spent now, though the move is done only when its effect is over.
    board->DecRemainingMoveCount(1);
    board->state->versus.waitingForVersusTurnChange = board->IsVersusLevel();
    board->ScoreCombination(actingItem, otherItem);
    board->SetSpotZapped(board->GetSpot(source));
    board->SetSpotZapped(board->GetSpot(target));
    board->SyncSpotItem(source.col, source.row, nullptr);
    // When the target item acts, the other item is the one dragged here, and this moves its record
    // from the source cell, emptied just before, to the target.
    board->SyncSpotItem(target.col, target.row, otherItem);
    board->ForgetItem(actingItem);

    board->IncActiveZapCount();
    // The move counts as done only after both zap listeners, the combination and the match
    // listeners have finished. Until then the raised zap count marks the effect as under way.
    const FanOut parts([board = board] {
        board->DecActiveZapCount();
        board->SetNeedCascade();
        board->PlayerMoveDone();
    });
    board->NotifyZapListeners(sourceItem, parts.Part());
    board->NotifyZapListeners(targetItem, parts.Part());
    actingItem->CombineWithItem(otherItem, parts.Part());
    board->NotifyMatchListenersSinglePos(target.col, target.row, parts.Part());
    parts.Close();
}

} // namespace flonk
