/*
 * Edits a fill gun's colours, stages, activation order, trigger side, ammo and rotation. Each spec
 * field has one row, which Show fills and Read empties into a new spec. Read starts from nothing,
 * so a field left out of it would go back to its default at the next change.
 */
#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigFillColorsUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "items/devices/ZapFillGunItem.h"

namespace flonk {

// The settings of a fill gun.
class ConfigZapFillGunItemUI : public ConfigKindUI<ZapFillGunItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        fillColorsPanel->SetFillColors(spec.fillItemColors);
        configStageCountPanel->ShowCount(spec.stageCount);
        configActivationSeqPanel->ShowCount(spec.activationSeq);
        triggerSidePanel->SetValue(spec.triggerSide);
        pelletFlavorPanel->SetValue(spec.pelletFlavor);
        rotationPanel->SetValue(spec.cabooseRotation);
    }

    Spec Read() const override {
        // The fields stand in the spec's order, as designated initialisers require, and not in the
        // order of the rows: activationSeq comes after the ammo here but its row is added third.
        return {.fillItemColors = fillColorsPanel->GetFillColors(),
                .stageCount = configStageCountPanel->GetCount(),
                .triggerSide = triggerSidePanel->GetValue(),
                .pelletFlavor = pelletFlavorPanel->GetValue(),
                .activationSeq = configActivationSeqPanel->GetCount(),
                .cabooseRotation = rotationPanel->GetValue()};
    }

    Ref<ConfigFillColorsUI> fillColorsPanel = AddFillColors("red");
    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount(0);
    Ref<ConfigIntegerPanelUI> configActivationSeqPanel = AddActivationSeq();
    // The shared direction choices, captioned as sides because this row places the trigger.
    Ref<ConfigChoiceUI> triggerSidePanel =
        AddChoice("triggerSide", "trigger side", choices::Directions({"bottom", "right", "top", "left"}));
    Ref<ConfigChoiceUI> pelletFlavorPanel =
        AddChoice("pelletFlavor", "ammo", choices::Pellets(flavorLists::GunPellets(), {"standard", "fires a line of"}));
    Ref<ConfigChoiceUI> rotationPanel = AddQuarterTurns();
};

} // namespace flonk
