#pragma once

#include "editor_panels/items/ConfigItemUI.h"
#include "items/devices/ZapSeqItem.h"

namespace flonk {

// The settings of a zap sequencer: five slots, of which the empty ones are left out, and their order.
class ConfigZapSeqItemUI : public ConfigKindUI<ZapSeqItem> {
public:
    explicit ConfigZapSeqItemUI(std::string itemFlavor);

private:
    void Show(const Spec& spec) override;
    Spec Read() const override;

    Ref<ConfigChoiceUI> seqTraversalPanel;
    std::vector<Ref<ConfigItemPanelUI>> configSeqItems;
};

} // namespace flonk
