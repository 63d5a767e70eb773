/*
 * Edits a bundle and keeps its buckles in step with the bundles on the four sides. InitFromSpot
 * copies the bundle's settings into the controls, and StoreConfig writes them back, mirrors the
 * buckles onto the neighbours and has the board sync the groups. Since that sync may alter
 * buckles, they are read back and shown again at the end.
 */
#include "editor_panels/spots/ConfigBundleItemUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/FlavorLists.h"
#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "editor_panels/widgets/EveryItemPanel.h"
#include "editor_panels/widgets/PanelParts.h"
#include "items/blockers/BundleItem.h"

namespace flonk {

ConfigBundleItemUI::ConfigBundleItemUI() {
    const auto ui = Ui(this);
    configStageCountPanel = AddStageCount();
    bucklePanel = ui.Add<ConfigSidesUI>("bucklePanel", "buckle", "buckle to the bundles beside it", "")
                      .OnChange(this, &ConfigBundleItemUI::OnToggleBuckleSide);
    showBundledItemsToggle = panelParts::Switch(ui, "showBundledItemsToggle", "peek into all bundles")
                                 .OnChange(this, &ConfigBundleItemUI::OnToggleShowBundledItems);
    configItemPanelXtd = AddItemPickerXtd("item inside");
}

// Null beyond the board's edge as well as for a neighbour that is not a bundle, so callers need
// just one test.
Ref<BundleItem> ConfigBundleItemUI::GetNeighbour(Side side) const {
    const Cell cell = spot->GetCell() + stepToward[side];
    return editBoard->IsOnBoard(cell) ? editBoard->GetSpotItem(cell).As<BundleItem>() : nullptr;
}

void ConfigBundleItemUI::InitFromSpot() {
    const auto bundle = GetItemAs<BundleItem>();
    if (!bundle)
        return;
    const BundleItemExtraSpec spec = bundle->GetConfig();
    configStageCountPanel->ShowCount(spec.stageCount);
    ShowBuckles(*bundle);
    showBundledItemsToggle->SetOnSilently(editBoard->GetShowBundledItems());
    configItemPanelXtd->Init({spec.itemFlavor, spec.itemColor, spec.itemExtra}, editBoard, flavorLists::WrappedItems());
}

void ConfigBundleItemUI::ShowBuckles(const BundleItem& bundle) {
    Sides<bool> buckles;
    for (const Side side : allSides) {
        const bool hasNeighbour = static_cast<bool>(GetNeighbour(side));
        bucklePanel->SetUsable(side, hasNeighbour);
        // A buckle towards a side without a bundle is shown as off, even if the bundle has it set,
        // and the next StoreConfig then stores it as off.
        buckles[side] = hasNeighbour && bundle.GetBuckle(side);
    }
    bucklePanel->SetSides(buckles);
    bucklePanel->picture->SetItem(GetPickedItem(), editBoard);
}

void ConfigBundleItemUI::StoreConfig() {
    const auto bundle = GetItemAs<BundleItem>();
    if (!bundle)
        return;
    const Sides<bool> buckles = bucklePanel->GetSides();
    // Sides runs top, right, bottom, left, while the spec below starts with left. With only the
    // right buckle on, the values are false, true, false, false and reach the spec as left false,
    // top false, right true, bottom false.
    const auto [top, right, bottom, left] = buckles.values;
    const PickedItem item = configItemPanelXtd->GetItem();
    bundle->UpdateConfig(
        {configStageCountPanel->GetCount(), left, top, right, bottom, item.flavor, item.color, item.extra});

    // Both halves of a buckle must agree: a right buckle here sets the left one of the bundle to
    // the right. Cleared buckles are passed on too, and all of this precedes the sync.
    for (const Side side : allSides)
        if (const auto neighbour = GetNeighbour(side))
            neighbour->SetBuckle(Opposite(side), buckles[side]);
    editBoard->SyncBundleGroups(bundle);

    // A neighbour that has come into the group another way round is buckled too.
    for (const Side side : allSides)
        if (const auto neighbour = GetNeighbour(side))
            bundle->SetBuckle(side, neighbour->GetBuckle(Opposite(side)));
    ShowBuckles(*bundle);
}

// Undoing one buckle takes the bundle out of its group, since any other would tie it back in.
void ConfigBundleItemUI::OnToggleBuckleSide(bool isOn) {
    // With top and right buckled, undoing top clears right as well. The sides are emptied before
    // ControlChanged, so that it finds them all off.
    if (!isOn)
        bucklePanel->SetSides({});
    ControlChanged();
}

void ConfigBundleItemUI::OnToggleShowBundledItems(bool show) {
    editBoard->PlaySoundItemClick();
    editBoard->SetShowBundledItems(show);
    // Set again so that the picture is refreshed after the board's peek setting has changed.
    bucklePanel->picture->SetItem(GetPickedItem(), editBoard);
}

} // namespace flonk
