/*
 * Shoots a pellet at a chosen cell and does its work on landing. A plain zap hits that cell, while
 * a combination carries the partner there and fires it as a new item. ShootAt marks the target
 * spot for the length of the flight, and the piece itself vanishes only after the landing.
 */
#include "items/zap/TzapItem.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "board/zap/MultiZapManager.h"
#include "board/zap/PelletManager.h"
#include "engine/base/Log.h"

namespace flonk {
namespace {

constexpr std::string_view acceptedFlavors[] = {"hzap", "vzap", "hvzap", "dzap", "azap", "tzap"};

} // namespace

TzapItem::TzapItem() : ZapPowerItem("tzap", "Tzap", acceptedFlavors) {}

// Only the look-ahead asks: it makes do with a likely cell, since the real choice would need a look-ahead of its own.
void TzapItem::CollectZap(MultiZapManager& collector) const {
    if (presetTargetItemPos)
        collector.PreZapItem(presetTargetItemPos->col, presetTargetItemPos->row);
    else
        collector.PreZapRandom(1);
}

void TzapItem::CollectCombination(const std::string& targetFlavor, MultiZapManager& collector) const {
    // Partners other than its own kind add nothing to the collector here.
    if (targetFlavor == "tzap")
        collector.PreZapRandom(3);
}

void TzapItem::SafetyWrappedZap(VoidDelegate done) {
    board->IncItemZapCount(this);
    Cell cell = presetTargetItemPos.value_or(Cell{});
    // A preset cell skips the search. If the search fails too, done still has to be called, or the
    // caller would wait for a shot that never starts.
    if (!presetTargetItemPos && !board->GetTzapTopTargetPos({GetCell()}, cell)) {
        Log("Tzap.SafetyWrappedZap found no target item to zap, blip!");
        Vanish();
        return done();
    }

    ShootAt(cell, [this, cell, done] {
        Vanish();
        board->ZapSpotItem(cell.col, cell.row, done);
    });
}

void TzapItem::Combine(Ref<Item> target, VoidDelegate done) {
    SetIsRotating();
    if (target->flavor == "tzap")
        return ZapPowerItem::Combine(std::move(target), std::move(done));

    Cell cell;
    // The cell is chosen before the flight and tested again after it. If it has become unfit, the
    // cargo fires from this piece's own cell.
    if (board->GetTzapComboTopTargetPos({GetCell()}, target->flavor, target->GetColor(), cell))
        return ShootAt(cell,
                       [this, target, cell, done] { Deliver(*target, CanDeliverTo(cell) ? cell : GetCell(), done); });

    Deliver(*target, GetCell(), std::move(done));
    Log("TzapItem found no top combo target, firing {} in place at {}, {}", target->flavor, col, row);
}

void TzapItem::ShootAt(Cell cell, VoidDelegate landed) {
    const Ref<Spot> targetSpot = board->GetSpot(cell);
    // The mark keeps a zap car from choosing this cell as its way out. It is cleared before landed
    // runs, so the landing finds the spot unmarked.
    targetSpot->SetIsPreZapping();
    PelletManager shot(board, Held([targetSpot, landed = std::move(landed)] {
                           targetSpot->ClearIsPreZapping();
                           landed();
                       }));
    shot.AddPellet(col, row, cell.col, cell.row, "", color, "normal", "normal");
}

// The board goes on during the flight, and a star or a piece at work may have come to the cell meanwhile.
bool TzapItem::CanDeliverTo(Cell cell) const {
    const Spot& landingSpot = *board->GetSpot(cell);
    if (landingSpot.IsBusy() || landingSpot.SuppressItemZap() || board->AnyItemDibsOnSpot(cell.col, cell.row))
        return false;
    // An empty cell will do; otherwise the item there must allow itself to be replaced.
    return !landingSpot.HasItem() || landingSpot.GetItem()->IsZapReplaceable();
}

void TzapItem::Deliver(Item& cargo, Cell cell, VoidDelegate done) {
    VanishWith(cargo);
    // Counted before FireNewItem puts the cargo in the cell, while the item that it replaces can
    // still be looked up.
    board->IncItemZapCount(board->GetSpotItem(cell));
    FireNewItem(cell, cargo.flavor, cargo.GetColor(), std::move(done));
}

} // namespace flonk
