/*
 * Edits a factory's stages, ammo, direction and rotation, one row for each. Show and Read are
 * mirror images: a field added to one and not the other would be lost or reset when the settings
 * are stored.
 */
#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "items/machines/FactoryItem.h"

namespace flonk {

// The settings of a factory.
class ConfigFactoryItemUI : public ConfigKindUI<FactoryItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        configStageCountPanel->ShowCount(spec.stageCount);
        pelletFlavorPanel->SetValue(spec.pelletFlavor);
        baseDirPanel->SetValue(spec.baseDir);
        rotationPanel->SetValue(spec.cabooseRotation);
    }

    Spec Read() const override {
        // Designated initialisers must follow the order in which the spec declares its fields.
        return {.stageCount = configStageCountPanel->GetCount(),
                .pelletFlavor = pelletFlavorPanel->GetValue(),
                .baseDir = baseDirPanel->GetValue(),
                .cabooseRotation = rotationPanel->GetValue()};
    }

    // The rows are added as these members are initialised, in the order of declaration, so moving
    // a member moves its Add call too.
    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount();
    Ref<ConfigChoiceUI> pelletFlavorPanel = AddChoice(
        "pelletFlavor", "releases", choices::Pellets(flavorLists::FactoryPellets(), {"zaps", "releases a batch of"}));
    Ref<ConfigChoiceUI> baseDirPanel =
        AddChoice("baseDir", "direction", choices::Directions({"up", "right", "down", "left"}));
    Ref<ConfigChoiceUI> rotationPanel = AddQuarterTurns();
};

} // namespace flonk
