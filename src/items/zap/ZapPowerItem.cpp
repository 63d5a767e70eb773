#include "items/zap/ZapPowerItem.h"

#include "board/Board.h"
#include "board/zap/MultiZapManager.h"
#include "engine/base/Log.h"
#include "engine/draw/SpriteRenderer.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/KindTraits.h"
#include "items/shared/Pulse.h"

namespace flonk {

ZapPowerItem::ZapPowerItem(std::string flavor, std::string_view kindName, std::span<const std::string_view> partners)
    : Item(std::move(flavor)), kindName(kindName), partners(partners) {}

void ZapPowerItem::SubclassInit(const std::string&) {
    overlaySpriteRenderer->sprite = GameManager::GetItemThemeManager().GetActiveThemeItemFlavorSprite(flavor);
    overlaySpriteRenderer->SetScale(markScale);
}

// The mark throbs, which lets the eye find it among the plain pieces; it races once the item is about to go off.
void ZapPowerItem::SubclassUpdate() {
    const bool isLit = IsQueuedForZap() || IsZapCombining();
    const float swell = isLit ? 0.25f * Pulse(9) : 0.07f * EaseInOut(Pulse(1.4f));
    overlaySpriteRenderer->SetScale(markScale + swell);
}

bool ZapPowerItem::Accepts(const std::string& targetFlavor) const {
    return std::ranges::find(partners, CombinesAs(targetFlavor)) != partners.end();
}

bool ZapPowerItem::CanCombineWithItem(Ref<Item> target) const {
    return target && Accepts(target->flavor);
}

void ZapPowerItem::SimCombineWithItem(const std::string& targetFlavor, MultiZapManager& collector) {
    if (Accepts(targetFlavor))
        CollectCombination(CombinesAs(targetFlavor), collector);
    else
        Log("{}.SimCombineWithItem doesn't support combining with {}", kindName, targetFlavor);
}

void ZapPowerItem::SafetyWrappedZap(VoidDelegate done) {
    board->IncItemZapCount(this);

    MultiZapManager blast(board, this);
    CollectZap(blast);
    blast.WhenPreZapDone(Held([this, cells = blast.GetItemPosList(), done] {
        Vanish();
        board->ZapSpotItemList(cells, done);
    }));
}

void ZapPowerItem::SafetyWrappedCombineWithItem(Ref<Item> target, VoidDelegate done) {
    if (!Accepts(target->flavor)) {
        Log("{}Item.SafetyWrappedCombineWithItem doesn't handle {}", kindName, target->flavor);
        return done();
    }

    // Any other kind of target is counted when the board zaps it.
    board->IncItemZapCount(this);
    if (target->IsCombinable())
        board->IncItemZapCount(target);

    SetSpecialSortingLayer();
    Combine(std::move(target), std::move(done));
}

void ZapPowerItem::Combine(Ref<Item> target, VoidDelegate done) {
    MultiZapManager blast(board, this);
    CollectCombination(CombinesAs(target->flavor), blast);
    blast.WhenPreZapDone(Held([this, target, cells = blast.GetItemPosList(), done] {
        VanishWith(*target);
        board->ZapSpotItemList(cells, done);
    }));
}

// It plays no zap animation of its own: it goes as its pellets land.
void ZapPowerItem::Vanish() {
    RemoveFromBoard();
    Discard(); // the acting item of a combination is on no cell
}

void ZapPowerItem::VanishWith(Item& target) {
    Vanish();
    target.RemoveFromBoard();
}

void ZapPowerItem::FireNewItem(Cell cell, const std::string& newFlavor, const std::string& newColor,
                               VoidDelegate done) {
    board->DestroyThenCreateSpotItem(cell.col, cell.row, newFlavor, newColor);
    board->ZapSpotItem(cell.col, cell.row, std::move(done));
}

} // namespace flonk
