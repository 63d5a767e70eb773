/*
 * Shows an item inside a case, wears the case down by stages and releases the item at the end.
 * UpdateConfig stores the content and has InitLockItemSprite draw it, and LoseLastLayer creates
 * the item once the zap animation is over.
 */
#include "items/blockers/LockItem.h"

#include "board/Board.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/ItemHelpers.h"

namespace flonk {
namespace {

constexpr auto stagePrefix = "items/lock/stage";
constexpr float heldItemScale = 0.8f;

} // namespace

// The item's own two pictures show what it holds.
LockItem::LockItem() : Configurable("locktranslucent", ExtraSpec::kindName) {
    spriteRenderer->SetScale(heldItemScale);
    overlaySpriteRenderer->SetScale(heldItemScale);
    lockSpriteRenderer = Add<SpriteRenderer>("lockSpriteRenderer", Sprite(), layers::itemOverlays, 1);
}

ItemPortrait LockItem::GetPortrait(const std::string& extra) {
    const ExtraSpec spec = ParseExtraSpec(extra);
    return ItemPortrait::Icon(spec.itemFlavor).Add(StageSpriteName(stagePrefix, spec.stageCount));
}

void LockItem::UpdateConfig(const ExtraSpec& spec) {
    // A spec with neither flavour nor colour leaves the content alone and sets just the stage
    // count.
    if (!spec.itemFlavor.empty() || !spec.itemColor.empty()) {
        SetContent({spec.itemFlavor, spec.itemColor, spec.itemExtra});
        InitLockItemSprite();
    }
    SetStageCount(spec.stageCount);
}

void LockItem::InitLockItemSprite() {
    // The colour field of a "randomitem" holds its flavour. In play, "randomitem" with "symbol"
    // becomes flavour "symbol" with a colour drawn from the board, so the picture and the zap map
    // key both use the settled item.
    if (content.flavor == "randomitem" && IsInPlay(*this))
        content.flavor = std::exchange(content.color, board->GetRandomItemColor());
    GameManager::GetItemThemeManager().SetItemRendererSprite(content.flavor, content.color, spriteRenderer,
                                                             overlaySpriteRenderer);
}

std::string LockItem::GetLockedItemZapMapKey() const {
    return Board::GetItemZapMapKey(content.flavor, content.color);
}

void LockItem::ShowStage() {
    lockSpriteRenderer->sprite = StageSprite(stagePrefix);
}

void LockItem::LoseLastLayer(VoidDelegate done) {
    PlayZapAnimation(Held([this, done] {
        // Created before done, so whatever waits on the zap runs after the content is made.
        CreateContent();
        done();
    }));
}

} // namespace flonk
