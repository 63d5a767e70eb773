#pragma once

#include "editor_panels/SpotPanelUI.h"
#include "items/shared/Sides.h"

namespace flonk {

class BundleItem;
class Toggle;

// The settings of a bundle: its stages, the item inside, and the buckles that tie it into a group with its
// neighbours.
class ConfigBundleItemUI : public SpotPanelUI {
public:
    ConfigBundleItemUI();

private:
    void InitFromSpot() override;
    void StoreConfig() override;
    void OnToggleBuckleSide(bool isOn);
    void OnToggleShowBundledItems(bool show);

    Ref<BundleItem> GetNeighbour(Side side) const;
    void ShowBuckles(const BundleItem& bundle);

    Ref<ConfigIntegerPanelUI> configStageCountPanel;
    Ref<ConfigSidesUI> bucklePanel;
    Ref<Toggle> showBundledItemsToggle;
    Ref<ConfigItemPanelXtdUI> configItemPanelXtd;
};

} // namespace flonk
