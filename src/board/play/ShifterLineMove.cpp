/*
 * Shifts the items and spot flavors of one line of tiles by one step, as a unit. Start records
 * every tile's cargo before anything changes, and Depart then sends each on its way with a share
 * in a common count. When all shares are in, Arrive writes every cargo to its target. If a Depart
 * throws, GoBack returns those already begun to their own cells.
 */
#include "board/play/ShifterLineMove.h"

#include "board/Shifter.h"
#include "board/Spot.h"
#include "engine/base/FanOut.h"
#include "engine/base/ScopeGuard.h"
#include "engine/scene/Templates.h"
#include "items/Item.h"

namespace flonk {
namespace {

// One bundle item anywhere holds up the whole line, because each tile's target is given up by
// another.
bool ShifterPathIsBlocked(const Board& board, const Board::Shifters& line) {
    return std::ranges::any_of(line, [&](const Ref<Shifter>& tile) {
        const Ref<Item> item = board.GetSpotItem(tile->GetSource());
        return item && item->flavor == "bundleitem";
    });
}

void AnimBlockedShifterPath(const Board::Shifters& line, VoidDelegate doneCallback) {
    const FanOut tiles(std::move(doneCallback));
    for (const Ref<Shifter>& tile : line)
        tile->StartAnim(true, tiles.Part());
    tiles.Close();
}

// The item stays out of sight while its clone shrinks away at the other end of the path.
void StartDelayedShiftInAnimation(Board& board, const Ref<Item>& item, VoidDelegate doneCallback) {
    item->SetActive(false);
    // The callback is passed on to the hatch animation, so the line waits for the delay and the
    // hatching together.
    board.WaitAsync(
        [item, doneCallback] {
            item->SetActive(true);
            item->PlayHatchAnimation(doneCallback);
        },
        Item::GetSingleSpotMoveTime() / 2);
}

} // namespace

void ShifterLineMove::Start(Ref<Board> board, const Board::Shifters& line, VoidDelegate doneCallback) {
    if (ShifterPathIsBlocked(*board, line)) {
        board->PlaySoundItemNudge();
        AnimBlockedShifterPath(line, std::move(doneCallback));
        return;
    }
    if (line.size() == 1) {
        doneCallback();
        return;
    }

    const std::shared_ptr<ShifterLineMove> move(new ShifterLineMove(std::move(board), line));
    // Holding `move` here keeps the cargoes alive until the last share is in.
    const FanOut shares([move, doneCallback] {
        for (Cargo& cargo : move->cargoes)
            move->Arrive(cargo);
        doneCallback();
    });
    // Declared outside the guard's scope so that the guard can tell how far the loop came. If the
    // Depart of index 2 throws, 0, 1 and 2 go back, the last of them perhaps half done.
    std::size_t setOff = 0;
    {
        const ScopeGuard recover([&](bool isUnwinding) {
            if (isUnwinding)
                for (std::size_t index = 0; index <= setOff; ++index)
                    move->GoBack(move->cargoes[index]);
        });
        // The line is a ring: with four tiles, the one at index 3 is followed by the one at index
        // 0.
        for (; setOff < line.size(); ++setOff)
            move->Depart(move->cargoes[setOff], *line[(setOff + 1) % line.size()], shares);
    }
    // Closed after the last share is handed out, so that a move which ends at once cannot finish
    // the line early.
    shares.Close();
}

// Flavors must be copied up front, because Arrive overwrites the spots one by one. In a line A, B,
// C, spot B has taken A's flavor before B's own is written to C.
ShifterLineMove::ShifterLineMove(Ref<Board> owner, const Board::Shifters& line) : board(std::move(owner)) {
    for (const Ref<Shifter>& tile : line) {
        const Ref<Spot> spot = board->GetSpot(tile->GetSource());
        cargoes.push_back({.tile = tile,
                           .spot = spot,
                           .item = spot->GetItem(),
                           .spotFlavor = spot->GetFlavor(),
                           .spotExtra = spot->GetExtra(),
                           .grillId = spot->GetGrillId()});
    }
}

void ShifterLineMove::Depart(Cargo& cargo, const Shifter& nextTile, const FanOut& shares) {
    Shifter& tile = *cargo.tile;
    tile.SetMaskActive(true);
    tile.StartAnim(false);
    if (!cargo.item && !cargo.spotFlavor.empty()) {
        cargo.item = MakePlaceholder(*cargo.spot);
        cargo.isPlaceholder = true;
    }
    const Ref<Item> item = cargo.item;
    // An empty cargo takes no share and does not delay the line, yet Arrive still handles it and
    // empties its target cell.
    if (!item)
        return;

    // Where the ring wraps, a clone is seen to leave while the item itself comes in at the other end.
    const bool wraps = tile.HasVirtualTarget() || tile.HasOutTarget();
    const Ref<Item> clone = cargo.clone = wraps ? SendCloneOut(cargo, shares) : nullptr;
    cargo.spot->LendItemAdornSprite(item);
    if (clone)
        clone->SetAdornSprite(item->GetAdornSpriteRenderer());
    if (wraps) {
        item->SetPosition(board->GetWorldXYFromCR(tile.GetVirtualSource()));
        item->SkipInterpolation();
    }

    // While the spot is busy the cascade cannot take an item from it. The source cell is emptied
    // now, but the target is not filled before Arrive, when every item has left its old cell.
    cargo.spot->SetIsBusy();
    board->SyncSpotItem(tile.GetSourceCol(), tile.GetSourceRow(), nullptr);
    item->SetSpeedFactor(Item::shifterSpeedFactor);
    if (nextTile.HasInSource()) {
        item->MoveToSpotImmediate(tile.GetTargetCol(), tile.GetTargetRow());
        StartDelayedShiftInAnimation(*board, item, shares.Part());
    } else {
        board->MoveItemWrapper(item, tile.GetTargetCol(), tile.GetTargetRow(), shares.Part());
    }
}

Ref<Item> ShifterLineMove::MakePlaceholder(const Spot& spot) const {
    const Ref<Item> item = board->CreateSpotItem(spot.GetCol(), spot.GetRow(), "placeholderitem", "", true, "", true);
    if (item)
        item->SetName("placeholderitem");
    return item;
}

Ref<Item> ShifterLineMove::SendCloneOut(const Cargo& cargo, const FanOut& shares) const {
    const Ref<Item> clone = cargo.item->Clone();
    if (!clone)
        return nullptr;
    // The share is taken only once there is a clone, or the line would wait for one that nobody
    // reports. A wrapping item thus holds two shares, its own and its clone's.
    const VoidDelegate vanish = [clone, share = shares.Part()] {
        clone->Destroy();
        share();
    };
    if (cargo.tile->HasVirtualTarget()) {
        const Cell exit = cargo.tile->GetVirtualTarget();
        clone->SetSpeedFactor(Item::shifterSpeedFactor);
        clone->MoveToSpot(exit.col, exit.row, board->GetSpot(exit), vanish, true);
    } else {
        clone->PlayShrinkAnimation(vanish);
    }
    return clone;
}

void ShifterLineMove::Arrive(Cargo& cargo) const {
    cargo.tile->SetMaskActive(false);
    if (cargo.item) {
        cargo.item->SetSpeedFactor(Item::defaultSpeedFactor);
        cargo.item->ClearAdornSprite();
        cargo.spot->ClearIsBusy();
        // Clearing the pointer as well makes the sync below leave the target empty.
        if (cargo.isPlaceholder)
            std::exchange(cargo.item, nullptr)->Destroy();
    }

    const Ref<Spot> target = board->GetSpot(cargo.tile->GetTarget());
    board->SyncSpotItem(target->GetCol(), target->GetRow(), cargo.item);
    // Skipped only if both flavors are empty. A plain cargo coming to a flavored spot must still
    // wipe the old flavor.
    if (!cargo.spotFlavor.empty() || !target->GetFlavor().empty())
        target->SetFlavor(cargo.spotFlavor, cargo.spotExtra, cargo.grillId);
}

// Each step undoes one of Depart's, and finds it undone if Depart never got that far.
void ShifterLineMove::GoBack(Cargo& cargo) const {
    cargo.tile->SetMaskActive(false);
    if (cargo.clone)
        cargo.clone->Destroy();
    if (cargo.spot->IsBusy())
        cargo.spot->ClearIsBusy();
    if (!cargo.item)
        return;

    const Cell home = cargo.spot->GetCell();
    if (cargo.isPlaceholder) {
        std::exchange(cargo.item, nullptr)->Destroy();
        board->SyncSpotItem(home.col, home.row, nullptr);
    } else {
        // Its move ends where it stands, and tells the line's count, which no longer waits for it.
        cargo.item->MoveToSpotImmediate(home.col, home.row);
        // The item may have been hidden to hatch later, so it is shown again here.
        cargo.item->SetActive(true);
        cargo.item->SetSpeedFactor(Item::defaultSpeedFactor);
        cargo.item->ClearAdornSprite();
        board->SyncSpotItem(home.col, home.row, cargo.item);
    }
    if (!cargo.spotFlavor.empty())
        cargo.spot->SetFlavor(cargo.spotFlavor, cargo.spotExtra, cargo.grillId);
}

} // namespace flonk
