#pragma once

#include "editor_panels/SpotPanelUI.h"

namespace flonk {

// The settings of a grill, and the item under it. A swivel grill may also start open or closed.
class ConfigSpotGrillUI : public SpotPanelUI {
public:
    explicit ConfigSpotGrillUI(bool isSwivel);

private:
    void InitFromSpot() override;
    void StoreConfig() override;

    Ref<ConfigIntegerPanelUI> configStageCountPanel;
    Ref<ConfigChoiceUI> initCascadePanel;
    Ref<ConfigItemPanelUI> configItemPanel;
};

} // namespace flonk
