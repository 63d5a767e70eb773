#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/items/ItemPanels.h"
#include "editor_panels/widgets/ChoiceStepper.h"
#include "editor_panels/widgets/SimpleSettings.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/StagedItem.h"

namespace flonk {

ConfigItemPanelXtdUI::ConfigItemPanelXtdUI() {
    itemSettingsPanel = Add<Widget>("itemSettingsPanel", Layout::Column());
}

void ConfigItemPanelXtdUI::Init(const PickedItem& item, Ref<EditBoard> board, Names flavors) {
    editBoard = board;
    hostedPanels.clear();
    itemSettingsPanel->DestroyChildren();
    if (std::ranges::count(flavors, item.flavor) > 0)
        HostPanel(item.flavor, item.extra);
    ConfigItemPanelUI::Init(item, board, std::move(flavors));
}

void ConfigItemPanelXtdUI::HostPanel(const std::string& itemFlavor, const std::string& extra) {
    if (const Ref<ConfigItemUI> panel = AddItemPanel(*itemSettingsPanel, itemFlavor)) {
        ShowSettings(*panel, extra);
        hostedPanels[itemFlavor] = panel;
    }
}

void ConfigItemPanelXtdUI::ShowSettings(ConfigItemUI& panel, const std::string& extra) {
    panel.UpdateConfig(extra, editBoard, WhileAlive([this] { StoreConfig(); }));
}

std::string ConfigItemPanelXtdUI::GetExtra() const {
    return HasItemSettings() ? hostedPanels.at(flavor)->GetExtra() : ConfigItemPanelUI::GetExtra();
}

// A kind whose panel sets the item inside it, as a line or spot bomb's does, offers no inner item here; one of stages
// offers them here too, as the zap bug does; the others offer their colour, if they take one.
ConfigItemPanelUI::Detail ConfigItemPanelXtdUI::GetDetail() const {
    if (!HasItemSettings())
        return ConfigItemPanelUI::GetDetail();
    if (simpleSettings::ItemIsStaged(flavor))
        return Detail::Stages;
    return ItemThemeManager::ItemRequiresColorAttribute(flavor) ? Detail::Color : Detail::None;
}

// A kind with a panel keeps its stages there, and the second control steps them as that panel's own stepper does,
// through "--" (no stages) too.
unsigned ConfigItemPanelXtdUI::GetStageCount() const {
    return HasItemSettings() ? simpleSettings::GetItemStageCount(flavor, GetExtra())
                             : ConfigItemPanelUI::GetStageCount();
}

void ConfigItemPanelXtdUI::StepStages(int step) {
    if (!HasItemSettings())
        return ConfigItemPanelUI::StepStages(step);
    const auto stages =
        static_cast<unsigned>(Wrapped(static_cast<int>(GetStageCount()), step, StagedItem::stageLimit + 1));
    ShowSettings(*hostedPanels.at(flavor), simpleSettings::WithStageCount(flavor, stages, GetExtra()));
}

void ConfigItemPanelXtdUI::UpdateItemImage() {
    if (!HasItemSettings())
        HostPanel(flavor, "");
    for (const auto& [served, panel] : hostedPanels)
        panel->SetActive(served == flavor);
    ConfigItemPanelUI::UpdateItemImage();
}

void ConfigItemPanelXtdUI::ArrowPressed() {
    editBoard->PlaySoundItemClick();
    StoreConfig();
}

} // namespace flonk
