#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/SpotPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelUI.h"

namespace flonk {

// The panel of every item that has none of its own. It picks the kind as well as its colour.
class ConfigSymbolItemUI : public SpotPanelUI {
private:
    void InitFromSpot() override { configItemPanel->Init(GetPickedItem(), editBoard, flavorLists::PlainItems()); }
    void StoreConfig() override { SetSpotItem(configItemPanel->GetItem(), false); }

    Ref<ConfigItemPanelUI> configItemPanel = AddItemPicker("kind of item");
};

} // namespace flonk
