#pragma once

#include "editor_panels/SpotPanelUI.h"

namespace flonk {

// The panel of a hole in the board. It says so when a warp keeps the cell from becoming anything else.
class ConfigSpotBlockerUI : public SpotPanelUI {
public:
    ConfigSpotBlockerUI();

private:
    void InitFromSpot() override;

    Ref<Label> portalWarningText;
};

} // namespace flonk
