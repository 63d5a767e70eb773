/*
 * Shows a blocker as a single picture picked by its stage from sprites with a common prefix; the
 * portrait works from the stage count in the settings, with no item made.
 */
#include "items/blockers/BreakdownBlockerItem.h"

#include "engine/draw/SpriteRenderer.h"

namespace flonk {
namespace {

constexpr auto stagePrefix = "items/breakdown/stage";

} // namespace

BreakdownBlockerItem::BreakdownBlockerItem() : Configurable("breakdownblocker", ExtraSpec::kindName) {
    spriteRenderer->sprite = StageSprite(stagePrefix);
}

ItemPortrait BreakdownBlockerItem::GetPortrait(const std::string& extra) {
    return ItemPortrait().Add(StageSpriteName(stagePrefix, ParseExtraSpec(extra).stageCount));
}

void BreakdownBlockerItem::ShowStage() {
    spriteRenderer->sprite = StageSprite(stagePrefix);
}

} // namespace flonk
