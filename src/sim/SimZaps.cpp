/*
 * Works out what a zap does to the simulated board. A zap raises the cell's zap count, adds to the
 * tallies and may empty the cell, and the tallies in turn may release ghost blockers or charge
 * fill guns. Patterns set off on the way are queued as delayed zaps and not carried out on the
 * spot, so a chain does not run on inside one call.
 */
#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "items/blockers/GhostBlockerItem.h"
#include "items/devices/ZapSeqItem.h"
#include "items/pieces/DiscItem.h"
#include "sim/BoardSimMatchZapHelper.h"
#include "sim/BoardSimState.h"

namespace flonk {

// Only a zap item that outlasts the zap goes off: one that the look-ahead has made itself.
void BoardSimState::Zap(Cell cell) {
    BasicZap(cell);
    // The piece is read again, because BasicZap may have emptied the cell.
    if (SimPiece* piece = simSpots[cell].piece; piece && piece->item->IsCombinable() && ClaimShot(*piece))
        FireOwnPattern(*piece);
}

void BoardSimState::BasicZap(Cell cell) {
    BoardSimSpot& simSpot = simSpots[cell];
    SimPiece* piece = simSpot.piece;
    // A hit on an empty cell or on a piece that can't be zapped still reaches the grill, but
    // leaves zapCount as it was.
    if (!piece || !piece->isZappable)
        return CountGrillHit(cell);

    const Item& item = *piece->item;
    // The count goes up on every hit that gets here, while the spot is counted on the first one
    // only.
    if (simSpot.zapCount++ == 0 && !item.IsIndestructible())
        CountSpotZap(*ground[cell].spot);
    AddScore(piece->zapScore);
    IncItemZapCount(item.flavor, item.GetColor());
    CountGrillHit(cell);
    if (item.HasGlitter())
        IncItemZapCount("zapglitter", "");
    // The cell is emptied before the device goes off, so its pattern is worked out without it. The
    // piece itself must outlive this, as SetOffDevice still uses it.
    if (item.ZapDestroysItem())
        SetPiece(cell, nullptr);
    if (item.flavor != "symbol")
        SetOffDevice(cell, *piece);
}

void BoardSimState::CountSpotZap(const Spot& spot) {
    // Each side has its own mark on a spot. One that this side already holds counts for nothing,
    // and one that the other side holds counts in both tallies.
    if (isOpponent ? spot.IsOppZapped() : spot.IsZapped())
        return;
    ++tally.totalSpotsZapped;
    if (isOpponent ? spot.IsZapped() : spot.IsOppZapped())
        ++tally.totalVersusSpotsZapped;
}

void BoardSimState::CountGrillHit(Cell cell) {
    const Spot& spot = *ground[cell].spot;
    // With two stages left, the first and second zaps count and the third does not. The floor of 1
    // is for cells whose piece took no hit: there a grill needs at least one stage left.
    if (spot.GetGrillRemStages() >= std::max(1, simSpots[cell].zapCount))
        IncMiscZapCount(spot.GetFlavor());
}

void BoardSimState::IncItemZapCount(const std::string& flavor, const std::string& color) {
    // As the board's own zap key has it: a plain item is counted with its colour.
    tally.zapCounts.Inc(flavor, flavor == "symbol" ? std::string_view(color) : std::string_view());
    if (!color.empty())
        IncColorZapCount(color);
    ChargeGhostBlockers(flavor, color);
}

void BoardSimState::IncColorZapCount(const std::string& color) {
    IncMiscZapCount(color);
    ChargeZapFillGuns(color);
}

void BoardSimState::ChargeGhostBlockers(const std::string& flavor, const std::string& color) {
    // The target may name a flavour or a colour. One count releases one ghost at most, the first
    // that wants it.
    const auto wanting = std::ranges::find_if(availGhostBlockers, [&](const Ref<GhostBlockerItem>& ghost) {
        return ghost->GetTargetItemFlavor() == flavor || ghost->GetTargetItemFlavor() == color;
    });
    if (wanting != availGhostBlockers.end())
        ReleaseGhostBlocker(*wanting);
}

// A ghost is hit once for a candidate, and counts only if that is its end.
void BoardSimState::ReleaseGhostBlocker(Ref<GhostBlockerItem> ghost) {
    // The ghost leaves the list before it is counted, which keeps the count from releasing it
    // again and ends the recursion through IncItemZapCount. It is passed by value because the
    // erase would otherwise change the very element that it compares with.
    if (std::erase(availGhostBlockers, ghost) > 0 && ghost->ZapDestroysItem())
        IncItemZapCount(ghost->flavor, "");
}

// What a zap sets going in the pieces that do more than vanish, roughly and by their classes.
void BoardSimState::SetOffDevice(Cell cell, SimPiece& piece) {
    const Ref<Item>& item = piece.item;
    // A disc goes off only with the zap that destroys it, a ZapSeqItem with any zap that it can
    // claim.
    if (item.As<ZapSeqItem>() || (item.As<DiscItem>() && item->ZapDestroysItem())) {
        if (ClaimShot(piece))
            FireOwnPattern(piece);
    } else if (const Ref<GhostBlockerItem> ghost = item.As<GhostBlockerItem>()) {
        ReleaseGhostBlocker(ghost);
    } else {
        ZapGunOrCar(cell, piece);
    }
}

void BoardSimState::FirePattern(const Ref<Item>& source, const std::function<void(MultiZapManager&)>& pattern) {
    const BoardSimMatchZapHelper view(*this);
    MultiZapManager collector(view, source);
    pattern(collector);
    // The cells are all collected before any is queued.
    const CellList& cells = collector.GetItemPosList();
    std::ranges::for_each(cells, [this](Cell cell) { AddDelayedZapPos(cell); });
}

void BoardSimState::FireOwnPattern(SimPiece& piece) {
    FirePattern(piece.item, [&](MultiZapManager& collector) { piece.item->SimZap(collector); });
}

} // namespace flonk
