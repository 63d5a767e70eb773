// The cascade state, the moves that it queues, and the claims of items on the cells that they are heading for.
#include "board/BoardStateManager.h"
#include "board/play/CascadeSweep.h"
#include "engine/base/Log.h"
#include "engine/base/ScopeGuard.h"
#include "items/Item.h"

namespace flonk {
namespace {

std::string NameOf(const Ref<Item>& item) {
    return item.IsReadable() ? item->Name() : "";
}

} // namespace

// Runs one sweep, and reports done when the items on their way have landed. While a match, delayed
// zaps or a shift hold the board it does not wait: it asks for another cascade and reports done at
// once.
void Board::CascadeAll(VoidDelegate doneCallback) {
    if (IsMatching() || state->zaps.isDelayedZapping || IsShifting()) {
        SetNeedCascade();
        doneCallback();
        return;
    }
    if (!state->zaps.delayedZapList.empty())
        CascadeZapDelayedItems(Held([this] { SetNeedCascade(); }));

    CascadeState& cascade = state->cascade;
    // Sets the flag and reads the old value in one step, so a call from within a running sweep
    // turns back here.
    if (std::exchange(cascade.cascadeInProgress, true)) {
        Log("CascadeAll early exit, already at work");
        doneCallback();
        return;
    }
    cascade.lastCascadedItemMap.Fill(nullptr);
    bool acted = false;
    {
        // A sweep that throws must not leave the cascade at work, or the board would never move again. It reports
        // done, and the next cascade takes up the sweep where this one stopped.
        const ScopeGuard recover([&](bool isUnwinding) {
            cascade.cascadeInProgress = false;
            if (isUnwinding) {
                SetNeedCascade();
                std::exchange(doneCallback, {})();
            }
        });
        acted = CascadeSweep(*this).Run();
    }

    if (cascade.cascadeCount > 0 && !acted && doneCallback)
        Log("CascadeAll fell off end; cc {} lcb True ccb {}", cascade.cascadeCount,
            cascade.endCascadeCallback ? "True" : "False");
    // With no item on its way the state is done at once. It is also done if this sweep did nothing
    // while an earlier callback still waits for its items. Otherwise the callback runs when the
    // last item lands.
    if (cascade.cascadeCount == 0 || (!acted && cascade.endCascadeCallback)) {
        doneCallback();
    } else if (doneCallback) {
        // The old callback is moved into the lambda before the assignment replaces it. After two
        // overlapping sweeps, the count reaching 0 runs the first callback and then the second.
        cascade.endCascadeCallback = [earlier = std::move(cascade.endCascadeCallback), doneCallback] {
            earlier();
            doneCallback();
        };
    }
    SetNeedMatch();
}

// The division drops the remainder: 9 columns by 9 rows allow max(9, 81 / 4) = 20 dropped zap
// items, and 8 columns by 2 rows allow max(8, 4) = 8.
bool Board::MayDropZapItem() const {
    return state->cascade.droppedZapItemCount < std::max(GetBoardCols(), GetBoardCols() * GetBoardRows() / 4);
}

void Board::CountDroppedZapItem() {
    ++state->cascade.droppedZapItemCount;
}

bool Board::IsCascading() const {
    return state->cascade.cascadeInProgress || state->cascade.cascadeCount > 0;
}

bool Board::IsCascadePendingOrInProgress() const {
    return state->cascade.cascadeInProgress || boardStateManager->GetStateIsReady("cascade");
}

void Board::CascadeQueueItemMove(Ref<Item> item, int sourceCol, int sourceRow, int targetCol, int targetRow,
                                 VoidDelegate preMoveCallback, VoidDelegate postMoveCallback) {
    const Cell source{sourceCol, sourceRow};
    const Cell target{targetCol, targetRow};
    IncCascadeCount();
    IncActiveItemMoveCount();

    // The counts fall first, so for the last item the end-of-cascade callback runs before
    // postMoveCallback. The queue of the target cell hears of the landing last.
    const auto land = Held([this, item, target, postMoveCallback] {
        DecActiveItemMoveCount();
        DecCascadeCount();
        PlaySoundItemClick();
        postMoveCallback();
        state->cascade.masterMoveQueues[target].OnLanded(item);
    });
    auto move = item->QueueMoveToSpot(targetCol, targetRow, GetSpot(target), std::move(preMoveCallback), land, true);

    // Keeps the first item to leave each cell since the map was last cleared. If A is queued from
    // (2, 1) to (2, 0) and then B from (2, 2) to (2, 1), B is enqueued along with A, the item that
    // leaves its target. An item that comes from off the board records nothing.
    Grid<Ref<Item>>& firstLeavers = state->cascade.lastCascadedItemMap;
    if (IsOnBoard(source) && !firstLeavers[source])
        firstLeavers[source] = item;
    state->cascade.masterMoveQueues[target].Enqueue(item, std::move(move), firstLeavers[target]);
}

// Listeners hear only the step from 0 to 1 and the one back to 0, however many moves overlap.
void Board::IncCascadeCount() {
    if (++state->cascade.cascadeCount == 1)
        cascadeStateListeners.Notify(true);
}

void Board::DecCascadeCount() {
    if (state->cascade.cascadeCount <= 0) {
        Log("***Board.DecCascadeCount cascadeCount tried to go negative");
    } else if (--state->cascade.cascadeCount == 0) {
        cascadeStateListeners.Notify(false);
        // Emptied before it runs, so a cascade begun from inside the callback can set a new one
        // without losing it.
        std::exchange(state->cascade.endCascadeCallback, {})();
    }
}

void Board::IncActiveItemMoveCount() {
    if (++state->cascade.activeItemMoveCount == 1)
        moveStateListeners.Notify(true);
}

void Board::DecActiveItemMoveCount() {
    if (state->cascade.activeItemMoveCount <= 0)
        Log("***Board.DecActiveItemMoveCount tried to go negative");
    else if (--state->cascade.activeItemMoveCount == 0)
        moveStateListeners.Notify(false);
}

// A cell has one claim at a time: a second is logged and dropped, and the first holder keeps the
// cell.
void Board::RegisterItemDibsOnSpot(Ref<Item> item, int targetCol, int targetRow) {
    if (!IsOnBoard({targetCol, targetRow}))
        return;
    std::optional<Ref<Item>>& holder = state->cascade.masterItemDibsOnSpotMap[{targetCol, targetRow}];
    if (holder)
        Log("Board.RegisterItemDibsOnSpot double-dibs {}, {} old {} new {}", targetCol, targetRow, NameOf(*holder),
            NameOf(item));
    else
        holder = std::move(item);
}

// Only the holder can give up its claim; a call for another item is logged and changes nothing.
void Board::UnregisterItemDibsOnSpot(Ref<Item> item, int targetCol, int targetRow) {
    if (!IsOnBoard({targetCol, targetRow}))
        return;
    std::optional<Ref<Item>>& holder = state->cascade.masterItemDibsOnSpotMap[{targetCol, targetRow}];
    if (!holder)
        Log("Board.UnregisterItemDibsOnSpot called with nonexistent dibs for {}, {} {}", targetCol, targetRow,
            NameOf(item));
    else if (*holder != item)
        Log("Board.UnregisterItemDibsOnSpot called with wrong item for {}, {} {} != {}", targetCol, targetRow,
            NameOf(*holder), NameOf(item));
    else
        holder.reset();
}

bool Board::AnyItemDibsOnSpot(int targetCol, int targetRow) const {
    const Cell cell{targetCol, targetRow};
    return IsOnBoard(cell) && state->cascade.masterItemDibsOnSpotMap[cell].has_value();
}

} // namespace flonk
