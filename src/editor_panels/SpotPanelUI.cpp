/*
 * Carries settings between a spot on the board and the rows of a derived panel. UpdateConfig notes
 * spot and board and lets InitFromSpot fill the rows; a change by the player goes the other way,
 * to StoreConfig, which can write an item back with SetSpotItem. UpdateConfig has to come before
 * any change, since the click and the write both go through the stored board.
 */
#include "editor_panels/SpotPanelUI.h"

#include "board/Spot.h"
#include "editor/EditBoard.h"
#include "editor_panels/widgets/ConfigFillColorsUI.h"
#include "editor_panels/widgets/ConfigItemPanelLtdUI.h"
#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"
#include "editor_panels/widgets/ConfigSidesUI.h"
#include "editor_panels/widgets/PanelParts.h"
#include "items/shared/StagedItem.h"

namespace flonk {
namespace {

// Returns the inner column, so that a control added to the result lands under its caption. The gap
// of 4, against 12 between the panel's rows, keeps the two together.
Ui<Widget> AddCaptioned(const UiParent& panel, const std::string& caption) {
    const auto group = panel.Column(4);
    panelParts::Caption(group, caption);
    return group;
}

} // namespace

SpotPanelUI::SpotPanelUI() : Widget(Layout::Column(12)) {}

void SpotPanelUI::UpdateConfig(Ref<Spot> newSpot, Ref<EditBoard> board) {
    spot = newSpot;
    editBoard = board;
    InitFromSpot();
}

// The click comes first because StoreConfig may lead the board back into UpdateConfig, which
// replaces spot and board.
void SpotPanelUI::ControlChanged() {
    editBoard->PlaySoundItemClick();
    StoreConfig();
}

Ref<Item> SpotPanelUI::GetSpotItem() const {
    return spot ? spot->GetItem() : nullptr;
}

// Without a spot or an item the answer is a default PickedItem.
PickedItem SpotPanelUI::GetPickedItem() const {
    const Ref<Item> item = GetSpotItem();
    return item ? PickedItem{item->flavor, item->GetColor(), item->GetExtra()} : PickedItem{};
}

// The spot's own flavor and extra are handed back as they are, so that only the item changes.
// Unlike GetPickedItem, this needs a spot.
void SpotPanelUI::SetSpotItem(PickedItem item, bool suppressPanelUpdate) {
    editBoard->SetSpotConfig(spot->GetCol(), spot->GetRow(), spot->GetFlavor(), spot->GetExtra(), item.flavor,
                             item.color, item.extra, suppressPanelUpdate);
}

Ref<Label> SpotPanelUI::AddNote(const std::string& english) {
    return panelParts::Note(Ui(this), "noteText", english);
}

Ref<ConfigIntegerPanelUI> SpotPanelUI::AddNumber(const std::string& name, const std::string& caption, Range range) {
    const auto stepper = panelParts::Number(Ui(this), name, caption);
    // The stepper starts at the bottom of its range. AddActivationSeq passes {0, 99}, so it starts
    // at 0 with "--"; AddStageCount() passes a minimum of 1 and gets an empty text instead.
    stepper->Init(range.min, range.min, range.max, WhileAlive([this](auto) { ControlChanged(); }),
                  range.min == 0 ? "--" : "", range.suffix);
    return stepper;
}

Ref<ConfigIntegerPanelUI> SpotPanelUI::AddStageCount(int min) {
    return AddNumber("configStageCountPanel", "stages", {min, StagedItem::maxValidStageCount});
}

Ref<ConfigIntegerPanelUI> SpotPanelUI::AddActivationSeq() {
    return AddNumber("configActivationSeqPanel", "wake-up order", {0, 99});
}

Ref<ConfigChoiceUI> SpotPanelUI::AddChoice(const std::string& stem, const std::string& caption, Choices list,
                                           Unlisted unlisted) {
    // Counted before the list is moved into the row. A list of one leaves nothing to choose, so
    // the row is hidden, but it exists and is still returned to the panel.
    const bool hasAlternatives = list.size() > 1;
    const auto row = Ui(this).Add<ConfigChoiceUI>(stem + "Panel", stem, caption, std::move(list), unlisted);
    row->SetActive(hasAlternatives);
    return row.OnChange(this, &SpotPanelUI::ControlChanged);
}

Ref<ConfigChoiceUI> SpotPanelUI::AddQuarterTurns() {
    return AddChoice("rotation", "rotation", choices::QuarterTurns(), Unlisted::Keep);
}

Ref<ConfigSidesUI> SpotPanelUI::AddSides(const std::string& stem, const std::string& caption,
                                         const std::string& warning) {
    return Ui(this).Add<ConfigSidesUI>(stem + "Panel", stem, caption, warning).OnChange(this, [this](bool) {
        ControlChanged();
    });
}

Ref<ConfigItemPanelLtdUI> SpotPanelUI::AddBodyColor() {
    std::vector<std::string> bodyColors = ConfigItemPanelLtdUI::DefaultColors();
    bodyColors.insert(bodyColors.begin(), "white");
    return AddCaptioned(Ui(this), "body color")
        .Add<ConfigItemPanelLtdUI>("configBodyColor", std::move(bodyColors))
        .OnChange(this, &SpotPanelUI::ControlChanged);
}

Ref<ConfigFillColorsUI> SpotPanelUI::AddFillColors(const std::string& fallbackColor) {
    return Ui(this)
        .Add<ConfigFillColorsUI>("fillColorsPanel", "fill colors", fallbackColor)
        .OnChange(this, &SpotPanelUI::ControlChanged);
}

Ref<ConfigItemPanelUI> SpotPanelUI::AddItemPicker(const std::string& caption, std::vector<std::string> colors) {
    return AddCaptioned(Ui(this), caption)
        .Add<ConfigItemPanelUI>("configItemPanel", std::move(colors))
        .OnChange(this, &SpotPanelUI::ControlChanged);
}

Ref<ConfigItemPanelXtdUI> SpotPanelUI::AddItemPickerXtd(const std::string& caption, ExtraClick extraClick) {
    const auto entry = Ui(this).Panel("itemEntry");
    panelParts::MakeEntry(*entry);
    const auto picker = AddCaptioned(entry, caption).Add<ConfigItemPanelXtdUI>("configItemPanelXtd");
    if (extraClick == ExtraClick::yes)
        return picker.OnChange(this, &SpotPanelUI::ControlChanged);
    // StoreConfig is virtual, so the member pointer still reaches the derived panel's version,
    // here without the click of ControlChanged.
    return picker.OnChange(this, &SpotPanelUI::StoreConfig);
}

} // namespace flonk
