/*
 * Edits a zap bug's body colour and stage count, with Show and Read carrying the two values
 * between the spec and the rows.
 */
#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"
#include "items/devices/ZapBugItem.h"

namespace flonk {

// The settings of a zap bug.
class ConfigZapBugItemUI : public ConfigKindUI<ZapBugItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        configBodyColor->SetColor(spec.bodyColor);
        configStageCountPanel->ShowCount(spec.stageCount);
    }

    // Filled by position, so this must follow the order of the spec's fields: colour, then count.
    Spec Read() const override { return {configBodyColor->GetColor(), configStageCountPanel->GetCount()}; }

    Ref<ConfigItemPanelLtdUI> configBodyColor = AddBodyColor();
    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount(0);
};

} // namespace flonk
