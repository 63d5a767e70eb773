/*
 * Settles the board's model cell by cell, while the moves seen on screen are queued to play later.
 * Run repeats sweeps over the rows, and CascadeRow gives each cell a vertical step, then a
 * diagonal one if the first did nothing. Cells are judged from masterBoard, so each change is
 * entered with SyncSpotItem as it is made, before the next cell is looked at. The drop counts and
 * the set of portal passages last as long as the object and bound the work of one cascade.
 */
#include "board/play/CascadeSweep.h"

#include "board/Emitter.h"
#include "board/Portal.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "items/Item.h"

namespace flonk {
namespace {

constexpr Cell down{0, -1};

// The item comes out of the target end at once, while a copy of it sinks into the source end.
void StartPortalPassage(const Ref<Item>& item, const Portal& targetEnd, VoidDelegate& onItemArrived) {
    const Ref<Board> board = targetEnd.GetBoard();
    const Ref<Item> copy = item->Clone();
    item->SetPosition(targetEnd.Position());
    item->SkipInterpolation();
    if (!copy)
        return;

    // The count stays up until both ends of the passage are done, the sinking of the copy and the
    // landing of the item. Only then is the copy destroyed.
    board->IncActiveItemMoveCount();
    const FanOut ends([board, copy] {
        copy->Destroy();
        board->DecActiveItemMoveCount();
    });
    onItemArrived = ends.Part();
    // The copy sinks one cell below the source end: for a source at column 3, row 4 it heads for
    // column 3, row 3.
    const Cell sourceEnd = targetEnd.GetSource() + down;
    copy->MoveToSpot(sourceEnd.col, sourceEnd.row, nullptr, ends.Part(), true);
    ends.Close();
}

} // namespace

CascadeSweep::CascadeSweep(Board& board)
    : board(board), spots(board.state->grid.boardSpots), masterBoard(board.state->grid.masterBoard),
      dropsByColumn(spots.Cols()) {}

// An item falls to the next free cell only, so a long fall takes several sweeps. A lone item at
// row 3 above three empty cells gets to row 2, then 1, then 0, and a fourth sweep that finds
// nothing to do ends the loop.
bool CascadeSweep::Run() {
    for (bool anythingActed = false;; anythingActed = true) {
        bool sweepActed = false;
        for (int row = 0; row < spots.Rows(); ++row)
            sweepActed |= CascadeRow(row);
        if (!sweepActed)
            return anythingActed;
    }
}

// Falling comes before sliding. The direction is drawn anew for each row, so that neither side is favoured.
bool CascadeSweep::CascadeRow(int row) {
    const int cols = spots.Cols();
    const bool leftToRight = Random::Int(0, 2) == 1;
    const auto cellAt = [&](int turn) { return Cell{leftToRight ? turn : cols - 1 - turn, row}; };

    // Indexed by turn and not by column. Both loops go through cellAt, so an entry means the same
    // cell in each, and a cell that acted in the first loop is not slid in the second.
    std::vector<bool> acted(cols);
    for (int turn = 0; turn < cols; ++turn)
        acted[turn] = CascadeSpotVert(cellAt(turn));
    for (int turn = 0; turn < cols; ++turn)
        acted[turn] = acted[turn] || CascadeSpotDiag(cellAt(turn));
    return std::find(acted.begin(), acted.end(), true) != acted.end();
}

bool CascadeSweep::CascadeSpotVert(Cell cell) {
    const Spot& spot = *spots[cell];
    const Ref<Item>& item = masterBoard[cell];
    // A bottom cell with a portal source keeps its item here, because the portal's target end will
    // pull it through instead.
    if (cell.row == 0 && item && item->IsDroppable() && !spot.HasSourcePortal())
        return DropSpotItem(cell);
    // Rows are numbered upward, so Rows() - 1 is the top one. A blocker there does nothing, and
    // further down only a blocker with an emitter goes on.
    if (spot.IsBlocker() && (cell.row == spots.Rows() - 1 || !spot.HasEmitter()))
        return false;

    // An empty cell that can keep an item is filled in place. Where there is an emitter the portal
    // is not asked, even if the emitter gives nothing.
    if (IsVacant(cell) && !spot.IsPassthru())
        return spot.HasEmitter() ? CascadeEmitMasterItem(cell, cell) : CascadeSpotPortal(cell);

    const std::optional<Cell> below = FindFreeCellBelow(cell);
    if (!below)
        return false;
    // An emitted item goes straight to the free cell beneath. One from a portal stops in the
    // pass-through cell first and falls on at a later visit.
    if (!item && spot.IsPassthru())
        return CascadeEmitMasterItem(cell, *below) || CascadeSpotPortal(cell);
    return CanFall(cell) && CascadeMoveMasterItem(cell, *below);
}

bool CascadeSweep::CascadeSpotDiag(Cell cell) {
    if (cell.row == 0 || !spots[cell]->CanHaveItem() || !CanFall(cell))
        return false;

    // A hole with an emitter is not open to slides, since it fills itself.
    const auto isOpen = [this](Cell hole) {
        if (!spots.Contains(hole) || !IsVacant(hole))
            return false;
        const Spot& spot = *spots[hole];
        return spot.CanHaveItem() && !spot.HasEmitter() && !spot.SuppressItemCascade();
    };
    const Cell left = cell + Cell{-1, -1};
    const Cell right = cell + Cell{1, -1};
    if (!isOpen(left) && !isOpen(right))
        return false;
    const bool goesLeft = isOpen(left) && (!isOpen(right) || Random::Int(0, 2) == 1);
    const Cell hole = goesLeft ? left : right;

    // A hole that its own column will fill is left to it.
    const Ref<Item>& beside = masterBoard[{hole.col, cell.row}];
    // Without a portal end in the hole, HasCascadePath meets this same item first and says no by
    // itself. The test therefore matters for a hole that a portal could feed: under a fixed item,
    // the slide may go ahead of the portal.
    const bool isCapped = beside && !beside->IsCascadable();
    return (isCapped || !HasCascadePath(hole)) && CascadeMoveMasterItem(cell, hole);
}

// Whether something will come down into an empty cell, from its own column or through a portal.
bool CascadeSweep::HasCascadePath(Cell target) const {
    if (spots[target]->HasTargetPortal())
        return CanPortalFeed(*spots[target]);

    // Subtracting `down` climbs the column. The first item met settles the answer, as nothing
    // higher can get past it.
    for (Cell cell = target - down; spots.Contains(cell); cell = cell - down) {
        const Spot& spot = *spots[cell];
        if (const Ref<Item>& item = masterBoard[cell])
            return item->IsCascadable() && !spot.SuppressItemCascade();
        if (spot.HasEmitter())
            return !spot.IsBlocker();
        if (spot.HasTargetPortal())
            return CanPortalFeed(spot);
        if (spot.IsBlocker())
            return false;
    }
    return false;
}

// The caller must have checked HasTargetPortal. An item that has already used this source does not
// count, or a slide would wait for a passage that CascadeSpotPortal refuses.
bool CascadeSweep::CanPortalFeed(const Spot& targetSpot) const {
    const Cell source = targetSpot.GetTargetPortal()->GetSource();
    const Ref<Item>& item = masterBoard[source];
    return item && item->IsCascadable() && !spots[source]->SuppressItemCascade() &&
           !portalCascadedItems.contains({source, item->id});
}

// The next cell down, past any pass-through cells, if an item can fall into it.
std::optional<Cell> CascadeSweep::FindFreeCellBelow(Cell cell) const {
    // With a pass-through cell at row 4 and a plain one at row 3, both empty, an item at row 5
    // gets row 3. An occupied, claimed or blocked cell on the way, or the board's edge, gives no
    // result.
    for (cell = cell + down; cell.row >= 0 && IsVacant(cell) && !spots[cell]->IsBlocker(); cell = cell + down)
        if (!spots[cell]->IsPassthru())
            return cell;
    return {};
}

// A cell without an item may still be claimed by one, and then it must not be given away again.
bool CascadeSweep::IsVacant(Cell cell) const {
    return !masterBoard[cell] && !board.AnyItemDibsOnSpot(cell.col, cell.row);
}

bool CascadeSweep::CanFall(Cell cell) const {
    const Ref<Item>& item = masterBoard[cell];
    return item && item->IsCascadable() && !spots[cell]->SuppressItemCascade() && !item->IsZapCombining() &&
           !item->IsQueuedForZap() && !item->IsQueuedForDestroy();
}

// The finger gives way to the cascade. Any other move between two cells ends first, and the cascade tries again.
bool CascadeSweep::TakeHoldOf(Cell cell) {
    board.ReleaseSpotFromTouch(cell);
    if (spots[cell]->IsBusy())
        board.SetNeedCascade();
    return !spots[cell]->IsBusy();
}

bool CascadeSweep::DropSpotItem(Cell cell) {
    // An emitter that gives nothing else would keep one cascade going for ever.
    if (dropsByColumn[cell.col] >= spots.Rows()) {
        board.SetNeedCascade();
        return false;
    }
    if (!TakeHoldOf(cell))
        return false;
    ++dropsByColumn[cell.col];

    // A reference of its own, because the cell it comes from is emptied two lines on.
    const Ref<Item> item = masterBoard[cell];
    board.IncItemZapCount(item);
    board.SyncSpotItem(cell.col, cell.row, nullptr);
    board.DecItemBoardCount(item);
    ++board.state->cascade.dropCount;

    // The callbacks run after the sweep may be gone, so they hold the board and the item, and not
    // `this`.
    const Ref<Board> owner = &board;
    const auto collect = [owner, item] {
        --owner->state->cascade.dropCount;
        if (const int points = item->GetZapScoreValue(); points > 0)
            owner->IncScore(points);
        owner->ItemSanityMapRemove(item->id);
        item->Destroy();
    };

    // Queued behind the rest of its fall, which a finger elsewhere on the board must not cut short.
    item->QueueMoveToSpot(
        cell.col, cell.row - 1, nullptr, [owner] { owner->PlaySoundItemCollect(); }, collect, false);
    return true;
}

bool CascadeSweep::CascadeEmitMasterItem(Cell cell, Cell destination) {
    const Ref<Emitter> emitter = spots[cell]->GetEmitter();
    std::optional<EmitResult> result = emitter ? emitter->Emit(destination) : std::nullopt;
    if (!result)
        return false;

    const ObjectTemplate* itemTemplate = board.GetItemTemplate(result->flavor, result->color);
    if (!itemTemplate) {
        Log("***error: Board.CascadeEmitMasterItem {}, {} no prefab for item flavor {}, emitting symbol instead",
            cell.col, cell.row, result->flavor);
        // The whole result is replaced, so that the flavor, color and extra used below belong
        // together.
        result = {"symbol", board.GetRandomItemColor()};
        itemTemplate = board.GetItemTemplate(result->flavor, result->color);
        if (!itemTemplate)
            return false;
    }

    const Cell start{emitter->GetCol(), emitter->GetRow()};
    const Ref<Item> item = board.MakeItem(*itemTemplate, result->flavor, result->color, start);
    item->Init(result->color, start.col, start.row, spots[destination], &board, false, result->extra);
    board.CascadeQueueItemMove(item, start.col, start.row, destination.col, destination.row);
    board.SyncSpotItem(destination.col, destination.row, item);
    board.EnrolItem(item);
    return true;
}

bool CascadeSweep::CascadeSpotPortal(Cell target) {
    const Ref<Portal> portal = spots[target]->GetTargetPortal();
    if (!portal || !CanFall(portal->GetSource()))
        return false;

    const Cell source = portal->GetSource();
    const Ref<Item> item = masterBoard[source];
    // The passage is noted before the move is tried. If the source then turns out to be busy, the
    // item is not tried again here, but TakeHoldOf has asked for another cascade, which starts
    // with an empty set.
    if (!portalCascadedItems.insert({source, item->id}).second) {
        Log("***CascadeSpotPortal short circuit because portalCascadedItemMap already has item c{}r{}i{}", source.col,
            source.row, item->id);
        return false;
    }
    // Shared by both callbacks: the first fills it in when the passage starts, and the second runs
    // it when the item lands.
    const auto onArrived = std::make_shared<VoidDelegate>();
    return CascadeMoveMasterItem(
        source, target, [=] { StartPortalPassage(item, *portal, *onArrived); }, [=] { (*onArrived)(); });
}

bool CascadeSweep::CascadeMoveMasterItem(Cell source, Cell target, VoidDelegate preMove, VoidDelegate postMove) {
    if (!masterBoard[source].IsReadable()) {
        Log("Board.CascadeMoveMasterItem called for null item, ignored");
        return false;
    }
    if (!TakeHoldOf(source))
        return false;
    const Ref<Item> item = masterBoard[source];
    board.CascadeQueueItemMove(item, source.col, source.row, target.col, target.row, std::move(preMove),
                               std::move(postMove));
    board.SyncSpotItem(source.col, source.row, nullptr);
    board.SyncSpotItem(target.col, target.row, item);
    return true;
}

} // namespace flonk
