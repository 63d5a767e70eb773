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
#include "engine/base/Log.h"
#include "hub/GameManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/ItemTemplates.h"
#include "kit/Ui.h"

namespace flonk {
namespace {

// The spots named after their own kind, whatever their item, and the empty spot.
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
    {"blocker", Maker<ConfigSpotBlockerUI>("configSpotBlockerPanel")},
    {"passthru", Maker<SpotNoteUI>("configSpotPassthruPanel", "a gap in the board that items fall straight through")},
    {"emitter", Maker<ConfigSpotEmitterUI>("configSpotEmitterPanel", EmitterKind::Drop)},
    {"spawn", Maker<ConfigSpotEmitterUI>("configSpotSpawnPanel", EmitterKind::Spawn)},
    {"grillcascade", Maker<ConfigSpotGrillUI>("configSpotGrillCascadePanel", false)},
    {"grillnocascade", Maker<ConfigSpotGrillUI>("configSpotGrillNoCascadePanel", false)},
    {"grilltogglecascade", Maker<ConfigSpotGrillUI>("configSpotGrillToggleCascadePanel", true)},
    {"bundleitem", Maker<ConfigBundleItemUI>("configBundlePanel")},
    {"locktranslucent", Maker<ConfigLockItemUI>("configLockTranslucentPanel")},
    {"trackcar", Maker<ConfigTrackCarItemUI>("configTrackCarPanel")},
    {"trolley", Maker<ConfigTrolleyItemUI>("configTrolleyPanel")},
    {"trolleystation", Maker<ConfigTrolleyStationItemUI>("configTrolleyStationPanel")},
    {"symbol", Maker<ConfigSymbolItemUI>("configSymbolPanel")},
};

// Every kind that the editor places, and has no panel of its own, is set on the plain item's. So is a random item,
// which is one of those kinds in a colour drawn later.
bool HasPlainPanel(const std::string& flavor) {
    return flavor == "randomitem" || std::ranges::any_of(RegisteredItemKinds(), [&](const RegisteredItemKind& kind) {
               return kind.flavor == flavor && !(kind.traits.omits & kindOmits::editor);
           });
}

// The kind of spot wins over its item.
std::string FlavorOf(const Spot& spot) {
    return spot.GetFlavor().empty() && spot.HasItem() ? spot.GetItem()->flavor : spot.GetFlavor();
}

// A kind of spot that the editor does not know, as a level file may hold, is named after its item, if it has one.
std::string TitleOf(const Spot& spot) {
    const std::string& spotFlavor = spot.GetFlavor();
    const bool isNamedSpot = !spotFlavor.empty() && spotTitles.contains(spotFlavor);
    const std::string flavor = isNamedSpot ? spotFlavor : spot.HasItem() ? spot.GetItem()->flavor : "";
    if (const auto found = spotTitles.find(flavor); found != spotTitles.end())
        return Localize(found->second);
    return ItemThemeManager::GetItemDisplayName(flavor == "randomitem" ? spot.GetItem()->GetColor() : flavor);
}

} // namespace

ConfigSpotUI::ConfigSpotUI() : Widget(Layout::Column(12)) {
    configTitlePanel = Add<ChoiceStepper>("configTitlePanel", "config", 68.0f);
    configTitlePanel->MakeHeading();
    configTitlePanel->stepped.Add({this, &ConfigSpotUI::StepMenu});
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
    configTitlePanel->Show(TitleOf(*spot));

    // A panel that is only refilled stays in sight, so that an arrow that is being held goes on stepping. An empty
    // spot has nothing to set.
    const std::string flavor = FlavorOf(*spot);
    const Ref<SpotPanelUI> panel = flavor.empty() ? nullptr : PanelFor(flavor);
    if (openPanel && openPanel != panel)
        openPanel->SetActive(false);
    openPanel = panel;
    if (!panel) {
        if (!flavor.empty())
            Log("ConfigSpotUI.UpdateConfig unsupported flavor {}", flavor);
        return;
    }
    panel->SetActive(true);
    panel->UpdateConfig(spot, board);
}

Ref<SpotPanelUI> ConfigSpotUI::PanelFor(const std::string& flavor) {
    if (const auto made = panels.find(flavor); made != panels.end())
        return made->second;
    Ref<SpotPanelUI> panel;
    if (const auto maker = spotPanels.find(flavor); maker != spotPanels.end())
        panel = maker->second(*this);
    else if (const Ref<ConfigItemUI> itemPanel = AddItemPanel(*this, flavor))
        panel = itemPanel;
    else if (HasPlainPanel(flavor))
        return PanelFor("symbol");
    panels[flavor] = panel;
    return panel;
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
