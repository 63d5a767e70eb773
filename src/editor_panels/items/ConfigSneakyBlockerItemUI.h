/*
 * Edits a sneaky blocker's stages, sneak chance, sides and rotation. Four separate flags in the
 * spec share one sides panel, so Show packs them and Read unpacks them by position.
 */
#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "items/blockers/SneakyBlockerItem.h"

namespace flonk {

// The settings of a sneaky blocker.
class ConfigSneakyBlockerItemUI : public ConfigKindUI<SneakyBlockerItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        configStageCountPanel->ShowCount(spec.stageCount);
        configSneakFactorPanel->ShowCount(spec.sneakFactor);
        // The order is top, right, bottom, left, and Read's binding must name the sides in the
        // same order. Swapping two names would still compile but would store one side's flag as
        // another's.
        sneakPanel->SetSides({spec.sneakTop, spec.sneakRight, spec.sneakBottom, spec.sneakLeft});
        rotationPanel->SetValue(spec.cabooseRotation);
    }

    Spec Read() const override {
        const auto [top, right, bottom, left] = sneakPanel->GetSides().values;
        return {.stageCount = configStageCountPanel->GetCount(),
                .sneakFactor = configSneakFactorPanel->GetCount(),
                .sneakTop = top,
                .sneakRight = right,
                .sneakBottom = bottom,
                .sneakLeft = left,
                .cabooseRotation = rotationPanel->GetValue()};
    }

    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount();
    // The factor counts tenths, so 4 is shown as 40% and the row runs from 10% to 90%.
    Ref<ConfigIntegerPanelUI> configSneakFactorPanel =
        AddNumber("configSneakFactorPanel", "sneak chance", {1, 9, "0%"});
    Ref<ConfigSidesUI> sneakPanel = AddSides("sneak", "sneaks toward", "with no side on, it will never sneak");
    Ref<ConfigChoiceUI> rotationPanel = AddQuarterTurns();
};

} // namespace flonk
