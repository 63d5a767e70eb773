/*
 * Passes settings text into a kind's controls and sends each change back out, to the item on the
 * spot or to the callback. Both ways of opening meet in UpdateConfig.
 */
#include "editor_panels/items/ConfigItemUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "editor_panels/widgets/EveryItemPanel.h"

namespace flonk {

void ConfigItemUI::UpdateConfig(const std::string& extra, Ref<EditBoard> board, VoidDelegate callback) {
    editBoard = board;
    onChangeCallback = std::move(callback);
    // The controls come first, because the picture is drawn from GetExtra, which reads them.
    InitControls(extra);
    UpdateSidesPicture();
}

void ConfigItemUI::InitFromSpot() {
    // The empty callback is not called while a spot is set, as StoreConfig then applies to the
    // item.
    UpdateConfig(GetPickedItem().extra, editBoard, {});
}

void ConfigItemUI::StoreConfig() {
    UpdateSidesPicture();
    if (spot)
        ApplyToItem();
    else
        onChangeCallback();
}

void ConfigItemUI::UpdateSidesPicture() {
    if (const auto sides = Find<ConfigSidesUI>())
        sides->picture->SetItem({itemFlavor, "", GetExtra()}, editBoard);
}

} // namespace flonk
