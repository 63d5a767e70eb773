/*
 * Edits a ghost blocker's numbers and the target that wears it down. The spec keeps the target as
 * one text while the picker works with a flavour and a colour, so ItemOfTarget translates on the
 * way in and GetTargetItemFlavor on the way out. The two must stay each other's reverse.
 */
#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelUI.h"
#include "hub/themes/ItemVocabulary.h"
#include "items/blockers/GhostBlockerItem.h"

namespace flonk {

// The settings of a ghost blocker. Its target is stored as a flavour, as a colour, or as nothing for any colour.
class ConfigGhostBlockerItemUI : public ConfigKindUI<GhostBlockerItem> {
public:
    using ConfigKindUI::ConfigKindUI;

private:
    void Show(const Spec& spec) override {
        configStageCountPanel->ShowCount(spec.stageCount);
        configFloatFactorPanel->ShowCount(spec.floatFactor);
        configActivationSeqPanel->ShowCount(spec.activationSeq);
        // Set before Init, so that it already holds when the picker is filled.
        configItemPanel->noPelletsNoStages = true;
        configItemPanel->Init(ItemOfTarget(spec.targetItemFlavor), editBoard, flavorLists::GhostTargets());
    }

    Spec Read() const override {
        return {.stageCount = configStageCountPanel->GetCount(),
                .floatFactor = configFloatFactorPanel->GetCount(),
                .targetItemFlavor = GetTargetItemFlavor(),
                .activationSeq = configActivationSeqPanel->GetCount()};
    }

    // Empty gives a symbol of random colour, "red" gives a red symbol, and other text is taken as
    // a flavour without a colour.
    static PickedItem ItemOfTarget(const std::string& target) {
        if (target.empty())
            return {"symbol", "random"};
        return IsPlayableColor(target) ? PickedItem{"symbol", target} : PickedItem{target};
    }

    // A red symbol is stored as "red" alone, and "randomitem" as the empty text that stands for
    // any colour. Other flavours are stored as they are, and their colour is dropped.
    std::string GetTargetItemFlavor() const {
        const PickedItem item = configItemPanel->GetItem();
        return item.flavor == "symbol" ? item.color : item.flavor == "randomitem" ? "" : item.flavor;
    }

    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount();
    // The factor counts tenths: 3 is shown as 30%.
    Ref<ConfigIntegerPanelUI> configFloatFactorPanel =
        AddNumber("configFloatFactorPanel", "float chance", {1, 9, "0%"});
    Ref<ConfigIntegerPanelUI> configActivationSeqPanel = AddActivationSeq();
    Ref<ConfigItemPanelUI> configItemPanel = AddItemPicker("worn down by zapping");
};

} // namespace flonk
