#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/items/ItemPanels.h"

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
        panel->UpdateConfig(extra, editBoard, WhileAlive([this] { StoreConfig(); }));
        hostedPanels[itemFlavor] = panel;
    }
}

std::string ConfigItemPanelXtdUI::GetExtra() const {
    return HasItemSettings() ? hostedPanels.at(flavor)->GetExtra() : ConfigItemPanelUI::GetExtra();
}

void ConfigItemPanelXtdUI::UpdateItemImage() {
    if (!HasItemSettings())
        HostPanel(flavor, "");
    for (const auto& [served, panel] : hostedPanels)
        panel->SetActive(served == flavor);

    // A panel right underneath takes the place of the second control.
    detailPanel->SetActive(!HasItemSettings() || !itemSettingsPanel->IsInside(*this));
    ConfigItemPanelUI::UpdateItemImage();
}

void ConfigItemPanelXtdUI::ArrowPressed() {
    editBoard->PlaySoundItemClick();
    StoreConfig();
}

} // namespace flonk
