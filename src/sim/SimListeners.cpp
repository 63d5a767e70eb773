#include "board/zap/MultiZapManager.h"
#include "items/blockers/LockItem.h"
#include "items/bombs/ComboBombItem.h"
#include "items/bombs/GlitterPopperItem.h"
#include "items/devices/ZapBugItem.h"
#include "items/machines/FactoryItem.h"
#include "items/pieces/TwingotItem.h"
#include "items/shared/BystanderItem.h"
#include "items/shared/ItemHelpers.h"
#include "sim/BoardSimState.h"

namespace flonk {

// A listener reacts once to a match, however many of its cells it touches. It goes by the colour that the live board
// shows in the matched cell it touches first, as the piece itself would.
void BoardSimState::SimNotifyMatchListeners(const CellList& matchPosList) {
    std::vector<const SimPiece*> notified;
    for (const Cell matched : matchPosList) {
        for (const Cell step : sideSteps) {
            const SimPiece* piece = PieceAt(matched + step);
            if (!piece || !piece->item->IsMatchListener() || std::ranges::count(notified, piece) > 0)
                continue;
            notified.push_back(piece);
            const std::string matchColor = GetLevelColorAt(board, matched);
            NotifyGunOrCar(matched + step, *SideFacing(matched + step, matched), matchColor);
            NotifyMatchListenerItem(matched + step, matched, matchColor);
        }
    }
}

// Rough rules, as the look-ahead's are on purpose, and each kind's by its class: a new kind of a family that is known
// here (pellet bombs, locks, blockers, twingots, factories, and the other pieces that a match beside them zaps) needs
// no rule of its own.
void BoardSimState::NotifyMatchListenerItem(Cell listenerCell, Cell matchCell, const std::string& matchColor) {
    const Ref<Item> item = GetSpotItem(listenerCell);
    if (const Ref<PelletBombItem> bomb = item.As<PelletBombItem>()) {
        NotifyBomb(listenerCell, bomb, matchColor);
    } else if (item.As<GlitterPopperItem>()) {
        if (CountAndZapIf(listenerCell, item->ZapDestroysItem()))
            IncItemZapCount("zapglitter", "");
    } else if (const Ref<LockItem> lock = item.As<LockItem>()) {
        PickLock(listenerCell, *lock);
    } else if (const Ref<BlockerItem> blocker = item.As<BlockerItem>()) {
        ChipLayer(listenerCell, *blocker);
    } else if (const Ref<TwingotItem> twingot = item.As<TwingotItem>()) {
        if (twingot->CanMatchColor(matchColor, matchCell.col, matchCell.row))
            CountAndZapIf(listenerCell, true);
    } else if (const Ref<FactoryItem> factory = item.As<FactoryItem>()) {
        if (factory->IsDormant())
            CountAndZapIf(listenerCell, false);
        else
            FirePattern(item, [&](MultiZapManager& shot) { shot.PreZapBracket(factory->GetTargetSide(), 1); });
    } else if (item.As<ZapBugItem>() || item.As<BystanderItem>()) {
        CountAndZapIf(listenerCell, item->ZapDestroysItem());
    }
}

// A piece that is counted and then zapped counts twice, which makes finishing one off worth more than chipping it.
bool BoardSimState::CountAndZapIf(Cell cell, bool isFinished) {
    const Ref<Item> item = GetSpotItem(cell);
    IncItemZapCount(item->flavor, item->GetColor());
    if (isFinished)
        Zap(cell);
    return isFinished;
}

void BoardSimState::NotifyBomb(Cell cell, const Ref<PelletBombItem>& bomb, const std::string& matchColor) {
    if (const Ref<ComboBombItem> combo = bomb.As<ComboBombItem>(); combo && !combo->NeedsMatchColor(matchColor))
        return;
    if (CountAndZapIf(cell, bomb->ZapDestroysItem()))
        FirePattern(bomb, [&](MultiZapManager& blast) { bomb->CollectBlast(blast, nullptr); });
}

// Every hit on a lock is a step toward the item inside.
void BoardSimState::PickLock(Cell cell, const LockItem& lock) {
    IncItemZapCount(lock.GetLockedItemFlavor(), lock.GetLockedItemColor());
    if (lock.GetStage() + simSpots[cell].zapCount < lock.GetMaxStage())
        return IncItemZapCount(lock.flavor, lock.GetColor());
    Zap(cell);
    if (!lock.GetLockedItemFlavor().empty())
        SimCreateItem(cell, lock.GetLockedItemFlavor(), lock.GetLockedItemColor(), false);
}

void BoardSimState::ChipLayer(Cell cell, const StagedItem& item) {
    int& layersTaken = simSpots[cell].zapCount;
    if (item.GetStage() + layersTaken >= item.GetMaxStage())
        return Zap(cell);
    ++layersTaken;
    IncItemZapCount(item.flavor, item.GetColor());
}

} // namespace flonk
