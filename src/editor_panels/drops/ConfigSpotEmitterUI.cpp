/*
 * Switches a spot's emitter between standard and custom and gathers the result. Opening on a spot
 * and pressing a mode button both end in Choose, which sets the two buttons, the two panels and
 * the spot's look together. No field holds the mode: the standard button's lit state is the record
 * that ModeButtonPressed and GetSpotEmitterConfig read.
 */
#include "editor_panels/drops/ConfigSpotEmitterUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/drops/ConfigCustomEmitterUI.h"
#include "editor_panels/drops/ConfigStandardEmitterUI.h"

namespace flonk {

ConfigSpotEmitterUI::ConfigSpotEmitterUI(EmitterKind kind) : kind(kind) {
    const auto modes = Ui(this).Grid(2, 6);
    standardEmitterButton =
        panelParts::Lit(modes, "standardEmitterButton", "standard").OnClick({this, [this] {
                                                                                 ModeButtonPressed(true);
                                                                             }});
    customEmitterButton =
        panelParts::Lit(modes, "customEmitterButton", "custom").OnClick({this, [this] { ModeButtonPressed(false); }});
    standardEmitterPanel = Add<ConfigStandardEmitterUI>("standardEmitterPanel");
    customEmitterPanel = Add<ConfigCustomEmitterUI>("customEmitterPanel", kind);
}

void ConfigSpotEmitterUI::InitFromSpot() {
    const auto [col, row] = spot->GetCell();
    // A drop is looked up one row above its spot, and not above row 0: a spot in row 3 asks for
    // row 2, one in row 0 for row 0. A spawn spot asks for its own cell.
    const auto stored = kind == EmitterKind::Drop ? editBoard->GetEmitterConfig(col, std::max(0, row - 1))
                                                  : editBoard->GetSpawnEmitterConfig(col, row);
    const EmitterConfig config = stored.value_or(EmitterConfig());
    Choose(!config.IsCustom());
    // Filled even while hidden, so that its rows are ready when custom is pressed.
    customEmitterPanel->UpdateConfig(config, editBoard);
}

void ConfigSpotEmitterUI::ModeButtonPressed(bool isStandard) {
    // Pressing the lit button again makes no sound and leaves the spot untouched.
    if (isStandard == standardEmitterButton->IsOn())
        return;
    editBoard->PlaySoundItemClick();
    Choose(isStandard);
}

void ConfigSpotEmitterUI::Choose(bool isStandard) {
    standardEmitterButton->SetOn(isStandard);
    customEmitterButton->SetOn(!isStandard);
    standardEmitterPanel->SetActive(isStandard);
    customEmitterPanel->SetActive(!isStandard);
    spot->SetEditConfig(spot->GetFlavor(), "", isStandard ? "standard" : "custom");
}

EmitterConfig ConfigSpotEmitterUI::GetSpotEmitterConfig() const {
    if (standardEmitterButton->IsOn())
        return {};
    return {"custom", "", customEmitterPanel->GetEmitterColor(), customEmitterPanel->GetEmitItemSpecList()};
}

} // namespace flonk
