#include "editor_panels/ConfigSpotUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/drops/ConfigSpotEmitterUI.h"
#include "editor_panels/items/ConfigItemUI.h"
#include "editor_panels/items/ItemPanels.h"
#include "editor_panels/spots/ConfigBundleItemUI.h"
#include "editor_panels/spots/ConfigLockItemUI.h"
#include "editor_panels/spots/ConfigSpotBlockerUI.h"
#include "editor_panels/spots/ConfigSpotGrillUI.h"
#include "editor_panels/spots/ConfigSymbolItemUI.h"
#include "editor_panels/spots/SpotNoteUI.h"
#include "editor_panels/tracks/ConfigTrackCarItemUI.h"
#include "editor_panels/tracks/ConfigTrolleyItemUI.h"
#include "editor_panels/tracks/ConfigTrolleyStationItemUI.h"
#include "editor_panels/widgets/ChoiceStepper.h"
#include "hub/themes/ItemThemeManager.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

const std::map<std::string, std::string> spotTitles{
    {"", "empty spot"},
    {"blocker", "no spot"},
    {"passthru", "passthru spot"},
    {"emitter", "drop spot"},
    {"spawn", "spawn spot"},
    {"grillcascade", "grill spot"},
    {"grillnocascade", "lockgrill spot"},
    {"grilltogglecascade", "swivel grill spot"},
};

using PanelMaker = std::function<Ref<SpotPanelUI>(Node& parent)>;

template <class Panel, class... Args>
PanelMaker Maker(std::string name, Args... args) {
    return [=](Node& parent) { return parent.Add<Panel>(name, args...); };
}

// The panels that only ever edit a spot. Those that item pickers show too are in ItemPanels.
const std::map<std::string, PanelMaker> spotPanels{
    {"", Maker<SpotNoteUI>("configSpotEmptyPanel", "use the arrows to choose what stands on this spot")},
    {"blocker", Maker<ConfigSpotBlockerUI>("configSpotBlockerPanel")},
    {"passthru", Maker<SpotNoteUI>("configSpotPassthruPanel", "a gap in the board that items fall straight through")},
    {"emitter", Maker<ConfigSpotEmitterUI>("configSpotEmitterPanel", EmitterKind::Drop)},
    {"spawn", Maker<ConfigSpotEmitterUI>("configSpotSpawnPanel", EmitterKind::Spawn)},
    {"grillcascade",
     Maker<ConfigSpotGrillUI>("configSpotGrillCascadePanel",
                              "items fall past this grill, but cannot be dragged while under it", false)},
    {"grillnocascade", Maker<ConfigSpotGrillUI>("configSpotGrillNoCascadePanel",
                                                "holds its item fast until the grill is worn away", false)},
    {"grilltogglecascade",
     Maker<ConfigSpotGrillUI>("configSpotGrillToggleCascadePanel", "opens and closes from move to move", true)},
    {"bundleitem", Maker<ConfigBundleItemUI>("configBundlePanel")},
    {"locktranslucent", Maker<ConfigLockItemUI>("configLockTranslucentPanel")},
    {"trackcar", Maker<ConfigTrackCarItemUI>("configTrackCarPanel")},
    {"trolley", Maker<ConfigTrolleyItemUI>("configTrolleyPanel")},
    {"trolleystation", Maker<ConfigTrolleyStationItemUI>("configTrolleyStationPanel")},
    {"symbol", Maker<ConfigSymbolItemUI>("configSymbolPanel")},
};

// The kind of spot wins over its item.
std::string FlavorOf(const Spot& spot) {
    return spot.GetFlavor().empty() && spot.HasItem() ? spot.GetItem()->flavor : spot.GetFlavor();
}

std::string TitleOf(const Spot& spot) {
    const std::string flavor = FlavorOf(spot);
    if (const auto found = spotTitles.find(flavor); found != spotTitles.end())
        return Localize(found->second);
    return ItemThemeManager::GetItemDisplayName(flavor == "randomitem" ? spot.GetItem()->GetColor() : flavor);
}

} // namespace

ConfigSpotUI::ConfigSpotUI() : Widget(Layout::Column(12)) {
    const auto title = Add<ChoiceStepper>("configTitlePanel", "config", 68.0f);
    title->MakeHeading();
    title->stepped.Add({this, &ConfigSpotUI::StepMenu});
    configTitleText = title->valueText;
}

void ConfigSpotUI::Init(Ref<Spot> newSpot, Ref<EditBoard> newBoard) {
    spot = newSpot;
    board = newBoard;
    SetActive(true);
    UpdateConfig();
}

void ConfigSpotUI::DeInit() {
    spot = nullptr;
    SetActive(false);
}

void ConfigSpotUI::UpdateConfig() {
    if (!spot) {
        Log("***ConfigSpotUI.UpdateConfig can't update without spot");
        return;
    }
    configTitleText->SetText(TitleOf(*spot));

    // A panel that is only refilled stays in sight, so that an arrow that is being held goes on stepping.
    const Ref<SpotPanelUI> panel = PanelFor(FlavorOf(*spot));
    if (openPanel && openPanel != panel)
        openPanel->SetActive(false);
    openPanel = panel;
    panel->SetActive(true);
    panel->UpdateConfig(spot, board);
}

Ref<SpotPanelUI> ConfigSpotUI::PanelFor(const std::string& flavor) {
    Ref<SpotPanelUI>& panel = panels[flavor];
    if (!panel) {
        const auto maker = spotPanels.find(flavor);
        panel = maker != spotPanels.end() ? maker->second(*this) : Ref<SpotPanelUI>(AddItemPanel(*this, flavor));
    }
    return panel ? panel : PanelFor("symbol");
}

void ConfigSpotUI::CancelAction() {
    if (openPanel)
        openPanel->CancelAction();
}

EmitterConfig ConfigSpotUI::GetSpotEmitterConfig() const {
    const auto panel = openPanel.As<ConfigSpotEmitterUI>();
    return panel ? panel->GetSpotEmitterConfig() : EmitterConfig();
}

EmitterConfig ConfigSpotUI::GetSpotSpawnEmitterConfig() const {
    return GetSpotEmitterConfig();
}

void ConfigSpotUI::StepMenu(int step) {
    if (spot && step > 0)
        board->IncSpotConfigIndex(spot->GetCol(), spot->GetRow());
    else if (spot)
        board->DecSpotConfigIndex(spot->GetCol(), spot->GetRow());
}

} // namespace flonk
