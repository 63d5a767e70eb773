/*
 * Edits a grill's stage count, the way a swivel grill starts, and the item underneath.
 * InitFromSpot fills the controls from the spot, and StoreConfig writes the settings and then the
 * item back to it.
 */
#include "editor_panels/spots/ConfigSpotGrillUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/FlavorLists.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"
#include "editor_panels/widgets/ConfigItemPanelUI.h"
#include "hub/language/Localize.h"
#include "kit/Icon.h"

namespace flonk {

ConfigSpotGrillUI::ConfigSpotGrillUI(bool isSwivel) {
    configStageCountPanel = AddStageCount();
    // For other grills initCascadePanel stays null, so the code below tests it before each use.
    if (isSwivel) {
        const Choices openings{{"cascade", Localize("yes"), Icon("check")},
                               {"nocascade", Localize("no"), Icon("lock")},
                               {"random", Localize("random"), Icon("shuffle")}};
        initCascadePanel = AddChoice("initCascade", "starts open", openings, Unlisted::TakeLast);
    }
    configItemPanel = AddItemPicker("item under the grill");
}

void ConfigSpotGrillUI::InitFromSpot() {
    configStageCountPanel->ShowCount(spot->GetGrillRemStages());
    if (initCascadePanel)
        initCascadePanel->SetValue(spot->GetGrillToggleInitCascade());
    configItemPanel->Init(GetPickedItem(), editBoard, flavorLists::UnderGrill(spot->GetFlavor()));

    // A lockgrill's list has no empty entry, so this gives it its first item.
    if (!spot->HasItem())
        SetSpotItem(configItemPanel->GetItem(), true);
}

void ConfigSpotGrillUI::StoreConfig() {
    // A grill without the choice stores "random" as its opening, since UpdateExtra is given both
    // values here.
    spot->UpdateExtra({configStageCountPanel->GetCount(), initCascadePanel ? initCascadePanel->GetValue() : "random"});
    SetSpotItem(configItemPanel->GetItem(), true);
}

} // namespace flonk
