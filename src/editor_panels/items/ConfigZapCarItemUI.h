/*
 * Edits a zap car's body colour, direction and stage count, with Show filling the three rows and
 * Read collecting them.
 */
#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"
#include "items/vehicles/ZapCarItem.h"

namespace flonk {

// The settings of a zap car.
class ConfigZapCarItemUI : public ConfigKindUI<ZapCarItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        configBodyColor->SetColor(spec.bodyColor);
        moveDirPanel->SetValue(spec.moveDir);
        configStageCountPanel->ShowCount(spec.stageCount);
    }

    Spec Read() const override {
        // Filled by position: a field put into the spec before or between these would shift the
        // values after it.
        return {configBodyColor->GetColor(), moveDirPanel->GetValue(), configStageCountPanel->GetCount()};
    }

    // Declaration order is also the order in which the rows are added.
    Ref<ConfigItemPanelLtdUI> configBodyColor = AddBodyColor();
    Ref<ConfigChoiceUI> moveDirPanel =
        AddChoice("moveDir", "direction", choices::Directions({"down", "left", "up", "right"}));
    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount(0);
};

} // namespace flonk
