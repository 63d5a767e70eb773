/*
 * Edits a PickedItem as separate parts: kind, colour, inner item and stage count. Init splits the
 * item into them and GetItem puts it together again, using only the parts that the current kind
 * needs. The constructor shows no item, so Init has to come first to supply the board and the
 * kinds. An arrow changes one part and calls ArrowPressed, which by default redraws and then
 * notifies. Subclasses can override the detail, the extra text and the stages.
 */
#include "editor_panels/widgets/ConfigItemPanelUI.h"

#include "editor/EditBoard.h"
#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"
#include "editor_panels/widgets/EveryItemPanel.h"
#include "editor_panels/widgets/PanelParts.h"
#include "editor_panels/widgets/SimpleSettings.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "items/shared/StagedItem.h"

namespace flonk {

ConfigItemPanelUI::ConfigItemPanelUI(Names offeredColors)
    : Widget(Layout::Column(6)),
      colors(offeredColors.empty() ? ConfigItemPanelLtdUI::DefaultColors() : std::move(offeredColors)) {
    const auto ui = Ui(this);
    flavorStepper = ui.Add<ChoiceStepper>("flavorStepper", "flavor", 76.0f);
    flavorStepper->stepped.Add({this, &ConfigItemPanelUI::StepFlavor});
    flavorStepper->valueText->SetName("itemNameText");
    everyItemPanel = flavorStepper->valueWell->Add<EveryItemPanel>("everyItemPanel", 66.0f);
    everyItemPanel->SetSiblingIndex(0);

    const auto detailPanel = ui.Column(4);
    detailCaptionText = panelParts::Caption(detailPanel, "color");
    detailStepper = detailPanel.Add<ChoiceStepper>("detailStepper", "color");
    detailStepper->stepped.Add({this, &ConfigItemPanelUI::StepDetail});
}

void ConfigItemPanelUI::Init(const PickedItem& item, Ref<EditBoard> board, Names offeredFlavors) {
    editBoard = board;
    flavors = std::move(offeredFlavors);
    // A random item carries its kind in the colour field: {"randomitem", "x"} becomes kind "x"
    // with colour "random", and GetItem turns it back.
    const bool isRandom = item.flavor == "randomitem";
    flavor = ListedOrFirst(flavors, isRandom ? item.color : item.flavor);
    color = ListedOrFirst(colors, isRandom ? "random" : item.color);
    pelletFlavor = LevelDataManager::GetExtraPelletFlavor(flavor, item.extra);
    // Other kinds leave the count as it was. A stored 0 becomes 1, because this picker has no
    // entry for no stages.
    if (simpleSettings::ItemIsStaged(flavor))
        stageCount = std::max(1u, simpleSettings::GetItemStageCount(flavor, item.extra));
    UpdateItemImage();
}

PickedItem ConfigItemPanelUI::GetItem() const {
    if (!ItemThemeManager::ItemRequiresColorAttribute(flavor))
        return {flavor, "", GetExtra()};
    // A coloured kind is returned without any extra text.
    return color == "random" ? PickedItem{"randomitem", flavor} : PickedItem{flavor, color};
}

std::string ConfigItemPanelUI::GetExtra() const {
    return simpleSettings::ItemIsStaged(flavor) ? simpleSettings::WithStageCount(flavor, stageCount)
                                                : simpleSettings::WithPellet(flavor, pelletFlavor);
}

ConfigItemPanelUI::Detail ConfigItemPanelUI::GetDetail() const {
    // The order matters: colour wins over everything, even under noPelletsNoStages, and an inner
    // item wins over stages.
    if (ItemThemeManager::ItemRequiresColorAttribute(flavor))
        return Detail::Color;
    if (noPelletsNoStages)
        return Detail::None;
    if (!simpleSettings::GetPelletFlavors(flavor).empty())
        return Detail::Pellet;
    return simpleSettings::ItemIsStaged(flavor) ? Detail::Stages : Detail::None;
}

void ConfigItemPanelUI::StepFlavor(int step) {
    flavor = Stepped(flavors, flavor, step);
    // Goes through the virtual hook rather than StoreConfig, so a subclass can add to what a press
    // does.
    ArrowPressed();
}

void ConfigItemPanelUI::StepDetail(int step) {
    switch (GetDetail()) {
    case Detail::Color: color = Stepped(colors, color, step); break;
    case Detail::Pellet: pelletFlavor = Stepped(simpleSettings::GetPelletFlavors(flavor), pelletFlavor, step); break;
    case Detail::Stages: StepStages(step); break;
    // With nothing to step, it leaves before anything is redrawn or reported.
    case Detail::None: return;
    }
    ArrowPressed();
}

void ConfigItemPanelUI::StepStages(int step) {
    // Wrapping works from zero and stages count from one, hence the shift: a step up from
    // stageLimit wraps to 0 and gives 1.
    stageCount = 1 + Wrapped(static_cast<int>(stageCount) - 1, step, StagedItem::stageLimit);
}

void ConfigItemPanelUI::StoreConfig() {
    UpdateItemImage();
    changed.Notify();
}

void ConfigItemPanelUI::UpdateItemImage() {
    // Has to run before GetItem below, which would otherwise write the old kind's inner item into
    // the new one. Passing through a kind without inner items therefore forgets the choice, while
    // the colour survives.
    if (std::ranges::count(simpleSettings::GetPelletFlavors(flavor), pelletFlavor) == 0)
        pelletFlavor.clear();
    // An empty kind is a valid entry, shown as "none" with the item picture hidden.
    if (flavor.empty())
        flavorStepper->Show(Localize("none"),
                            GameManager::GetItemThemeManager().GetActiveThemeItemFlavorSprite("noitem"));
    else
        flavorStepper->Show(ItemThemeManager::GetItemDisplayName(flavor));
    everyItemPanel->SetActive(!flavor.empty());
    everyItemPanel->SetItem(GetItem(), editBoard);
    ShowDetail();
}

void ConfigItemPanelUI::ShowDetail() {
    // Asked once, so that the caption, the arrows and the value agree. The virtual GetStageCount
    // may give 0, shown as "--", though this class's own count stays at 1 or more.
    const Detail detail = GetDetail();
    detailStepper->SetUsable(detail != Detail::None);
    SetLocalizedText(detailCaptionText, detail == Detail::Pellet   ? "releases"
                                        : detail == Detail::Stages ? "stages"
                                                                   : "color");
    // The colour is named; the item's own picture above shows it.
    if (detail == Detail::Color)
        detailStepper->Show(Localize(color));
    else if (detail == Detail::Stages)
        detailStepper->Show(GetStageCount() > 0 ? std::to_string(GetStageCount()) : "--");
    else if (detail == Detail::None)
        detailStepper->Show("--");
    else if (pelletFlavor.empty())
        detailStepper->Show(Localize("zaps"), Icon("bolt"));
    else
        detailStepper->Show(ItemThemeManager::GetItemDisplayName(pelletFlavor, true),
                            GameManager::GetItemThemeManager().GetActiveThemeItemSmallFlavorSprite(pelletFlavor));
}

} // namespace flonk
