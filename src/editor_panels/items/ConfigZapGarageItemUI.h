/*
 * Edits which doors of a garage are open and its rotation. The spec's four door flags pass through
 * one sides panel.
 */
#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "items/vehicles/ZapGarageItem.h"

namespace flonk {

// The settings of a garage for zap cars.
class ConfigZapGarageItemUI : public ConfigKindUI<ZapGarageItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        // The panel goes round clockwise from the top, while the spec lists bottom and left before
        // right. Read therefore binds the values by the panel's order and hands them over by field
        // name.
        doorPanel->SetSides({spec.doorTop, spec.doorRight, spec.doorBottom, spec.doorLeft});
        rotationPanel->SetValue(spec.cabooseRotation);
    }

    Spec Read() const override {
        const auto [top, right, bottom, left] = doorPanel->GetSides().values;
        return {.doorTop = top,
                .doorBottom = bottom,
                .doorLeft = left,
                .doorRight = right,
                .cabooseRotation = rotationPanel->GetValue()};
    }

    Ref<ConfigSidesUI> doorPanel = AddSides("door", "open doors", "with every door shut, no zap car can park");
    Ref<ConfigChoiceUI> rotationPanel = AddQuarterTurns();
};

} // namespace flonk
