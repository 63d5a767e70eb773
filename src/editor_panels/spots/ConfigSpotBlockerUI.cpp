/*
 * Warns when the board allows the cell neither an item symbol nor a spot emitter. The label is
 * made once, and each InitFromSpot shows or hides it for the spot at hand.
 */
#include "editor_panels/spots/ConfigSpotBlockerUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {

ConfigSpotBlockerUI::ConfigSpotBlockerUI() {
    portalWarningText =
        panelParts::Warning(Ui(this), "portalWarningText", "a warp needs this hole: delete the warp to change it");
}

void ConfigSpotBlockerUI::InitFromSpot() {
    const auto allows = [this](const std::string& entry) {
        return editBoard->IsLegalSpotConfigFlavor(spot->GetCol(), spot->GetRow(), entry);
    };
    portalWarningText->SetActive(!allows("itemsymbol") && !allows("spotemitter"));
}

} // namespace flonk
