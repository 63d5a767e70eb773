#pragma once

#include "editor_panels/FlavorLists.h"
#include "editor_panels/SpotPanelUI.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"
#include "items/blockers/LockItem.h"

namespace flonk {

// The settings of a lock, and of the item inside it.
class ConfigLockItemUI : public SpotPanelUI {
private:
    void InitFromSpot() override {
        if (const auto lock = GetItemAs<LockItem>()) {
            const LockItemExtraSpec spec = lock->GetConfig();
            configStageCountPanel->ShowCount(spec.stageCount);
            configItemPanelXtd->Init({spec.itemFlavor, spec.itemColor, spec.itemExtra}, editBoard,
                                     flavorLists::WrappedItems());
        }
    }

    void StoreConfig() override {
        const PickedItem item = configItemPanelXtd->GetItem();
        if (const auto lock = GetItemAs<LockItem>())
            lock->UpdateConfig({configStageCountPanel->GetCount(), item.flavor, item.color, item.extra});
    }

    Ref<ConfigIntegerPanelUI> configStageCountPanel = AddStageCount();
    // A change of the item inside clicks twice: once in the picker, once here.
    Ref<ConfigItemPanelXtdUI> configItemPanelXtd = AddItemPickerXtd("item inside", ExtraClick::yes);
};

} // namespace flonk
