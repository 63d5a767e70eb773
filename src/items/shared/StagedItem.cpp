/*
 * Keeps the wear of a layered item as a stage that counts up, and converts to and from the count
 * of layers left. Changes of stage end in ShowStage, through which the concrete kind redraws
 * itself. Whether the item has stages at all is kept apart from the number.
 */
#include "items/shared/StagedItem.h"

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace flonk {

// A default of 5 starts at stage 4. A default of 0 starts at stage 9 with isStaged off, so the
// item is neither at its last stage nor spent.
StagedItem::StagedItem(std::string flavor, unsigned defaultStageCount)
    : Item(std::move(flavor)), stage(stageLimit - static_cast<int>(defaultStageCount)),
      areStagesOptional(defaultStageCount == 0), isStaged(!areStagesOptional) {}

void StagedItem::SetStage(int newStage) {
    stage = newStage;
    ShowStage();
}

void StagedItem::SetStageWithinLayers(std::string_view kindName, int newStage) {
    if (newStage < 0 || newStage > GetMaxStage())
        return Log("{}.SetStage invalid new stage {}", kindName, newStage);
    SetStage(newStage);
}

void StagedItem::SetStageCount(unsigned stageCount) {
    if (stageCount >= 1 && stageCount <= stageLimit) {
        isStaged = true;
        stage = stageLimit - static_cast<int>(stageCount);
    } else if (areStagesOptional) {
        isStaged = false;
        stage = stageLimit;
    }
    ShowStage();
}

Sprite StagedItem::NumeralSprite(unsigned number) {
    return number >= 1 && number <= 9 ? Sprite(fmt::format("items/numeral{}", number)) : Sprite();
}

Sprite StagedItem::StageSprite(std::string_view prefix) const {
    // Stage 9, held by a spent item or one without stages, has no picture and shows picture 8.
    return Sprite(fmt::format("{}{}", prefix, std::clamp(stage, 0, GetMaxStage())));
}

std::string StagedItem::StageSpriteName(std::string_view prefix, unsigned stageCount) {
    // The 64-bit subtraction keeps a count of 12 at -3 instead of wrapping round.
    return fmt::format("{}{}", prefix, stageLimit - std::int64_t{stageCount});
}

void StagedItem::SubclassClone(Item& clone) {
    if (auto* staged = dynamic_cast<StagedItem*>(&clone)) {
        // Comes before SetStage, whose ShowStage may look at it.
        staged->isStaged = isStaged;
        staged->SetStage(stage);
    }
}

} // namespace flonk
