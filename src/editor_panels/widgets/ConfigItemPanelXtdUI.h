#pragma once

#include <map>

#include "editor_panels/widgets/ConfigItemPanelUI.h"

namespace flonk {

class ConfigItemUI;

// An item picker that also shows the picked kind's own settings panel, for items that stand on no spot: in a bundle,
// behind a lock, or waiting in a spawn spot. Each kind keeps its settings while others are tried.
class ConfigItemPanelXtdUI : public ConfigItemPanelUI {
public:
    ConfigItemPanelXtdUI();

    void Init(const PickedItem& item, Ref<EditBoard> editBoard, Names flavors) override;

    bool HasItemSettings() const { return hostedPanels.contains(flavor); }

    // Where the kind's panel stands: under the picker, unless the owner moves it.
    Ref<Widget> itemSettingsPanel;

protected:
    Detail GetDetail() const override;
    std::string GetExtra() const override;
    void UpdateItemImage() override;
    void ArrowPressed() override;
    unsigned GetStageCount() const override;
    void StepStages(int step) override;

private:
    void HostPanel(const std::string& itemFlavor, const std::string& extra);
    void ShowSettings(ConfigItemUI& panel, const std::string& extra);

    std::map<std::string, Ref<ConfigItemUI>> hostedPanels; // of the kinds that have been picked since Init
};

} // namespace flonk
