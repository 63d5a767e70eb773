/*
 * Edits a staged blocker's stage count through one number row, which Show fills and Read turns
 * back into a spec.
 */
#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "items/blockers/BreakdownBlockerItem.h"

namespace flonk {

// The settings of a staged blocker.
class ConfigBreakdownBlockerItemUI : public ConfigKindUI<BreakdownBlockerItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override { configStageCountPanel->ShowCount(spec.stageCount); }
    // The inner braces initialise the spec's first element, so the count has to stay first there.
    Spec Read() const override { return {{configStageCountPanel->GetCount()}}; }

    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount();
};

} // namespace flonk
