/*
 * Builds one item row for a drop or a spawn spot, fills it from a spec and reads it back. The
 * limits table drives the making, filling and reading of the limit steppers, so the three loops
 * must run over it in the same order. The buttons change openGroup through ToggleGroup, and
 * ConfigChanged then works out from it what is shown. Init must run before the row is used, since
 * it supplies the delete callback and the values.
 */
#include "editor_panels/drops/EditEmitterItemPanelUI.h"

#include "board/Emitter.h"
#include "editor/EditBoard.h"
#include "editor_panels/FlavorLists.h"
#include "editor_panels/widgets/ConfigItemPanelXtdUI.h"
#include "editor_panels/widgets/PanelParts.h"

namespace flonk {
namespace {

// Ties a stepper to its spec field through a pointer to member, so one loop can serve fields of
// different names.
struct Limit {
    const char* name;
    const char* caption;
    unsigned EmitItemSpec::*field;
    unsigned max;
};

// A stepper is found by its place here: the third entry belongs to limitSteppers[2]. A new limit
// needs just a new entry.
constexpr Limit limits[] = {
    {"configMaxTotalPanel", "most in all", &EmitItemSpec::maxTotal, Emitter::maxValidTotal},
    {"configMinOnBoardPanel", "fewest on board", &EmitItemSpec::minOnBoard, Emitter::maxValidOnBoard},
    {"configMaxOnBoardPanel", "most on board", &EmitItemSpec::maxOnBoard, Emitter::maxValidOnBoard},
    {"configMinEmitIntervalPanel", "shortest gap", &EmitItemSpec::minEmitInterval, Emitter::maxValidEmitInterval},
    {"configMaxEmitIntervalPanel", "longest gap", &EmitItemSpec::maxEmitInterval, Emitter::maxValidEmitInterval},
};

constexpr Color itemlessLabelColor = Color::Gray(0.55f);

} // namespace

EditEmitterItemPanelUI::EditEmitterItemPanelUI(EmitterKind kind) {
    panelParts::MakeEntry(*this);
    const auto ui = Ui(this);
    // A drop's row leaves configItemPanelXtd null, which later code uses to tell the kinds apart.
    // In a spawn row both refs hold the same picker, and it must exist before AddSpawnButtons
    // takes its settings panel.
    if (kind == EmitterKind::Drop)
        configItemPanel = ui.Add<ConfigItemPanelUI>("configItemPanel");
    else
        configItemPanel = configItemPanelXtd = ui.Add<ConfigItemPanelXtdUI>("configItemPanelXtd");
    configItemPanel->changed.Add({this, &EditEmitterItemPanelUI::ConfigChanged});
    configEmitRatePanel = panelParts::Number(ui, "configEmitRatePanel", "chance");

    if (kind == EmitterKind::Drop)
        AddDropButtons();
    else
        AddSpawnButtons();

    limitsPanel = ui.Column(6).Named("limitsPanel");
    for (const Limit& limit : limits)
        limitSteppers.push_back(panelParts::Number(Ui(limitsPanel), limit.name, limit.caption));
    // The callback is looked up at the press, because Init sets it after the constructor has run.
    panelParts::DeleteButton(ui).OnClick({this, [this] { onDeleteCallback(this); }});
}

void EditEmitterItemPanelUI::AddDropButtons() {
    addlSettingsButton =
        panelParts::Button(Ui(this), "addlSettingsButton", "more settings...", "settings", palette::navy)
            .OnClick({this, [this] { ToggleGroup(Group::Limits); }});
}

void EditEmitterItemPanelUI::AddSpawnButtons() {
    const auto tabs = Ui(this).Grid(2, 6);
    itemSettingsButton =
        panelParts::Lit(tabs, "itemSettingsButton", "item settings").OnClick({this, [this] {
                                                                                  ToggleGroup(Group::Item);
                                                                              }});
    spawnSettingsButton =
        panelParts::Lit(tabs, "spawnSettingsButton", "spawn settings").OnClick({this, [this] {
                                                                                    ToggleGroup(Group::Limits);
                                                                                }});
    // Moved out of the picker and into this row, where it folds in turn with the limits.
    configItemPanelXtd->itemSettingsPanel->SetParent(this, Keep::LocalPlace);
}

void EditEmitterItemPanelUI::Init(const EmitItemSpec& spec, EmitterEditDelegate callback, Ref<EditBoard> editBoard) {
    onDeleteCallback = std::move(callback);
    configItemPanel->Init({spec.flavor, spec.color, spec.extra}, editBoard,
                          configItemPanelXtd ? flavorLists::SpawnedItems() : flavorLists::DroppedItems());

    constexpr unsigned minRate = Emitter::minValidEmitRate;
    constexpr unsigned maxRate = Emitter::maxValidEmitRate;
    configEmitRatePanel->Init(std::clamp(spec.rate, minRate, maxRate), minRate, maxRate, {}, "", "%");
    // The limits are unsigned and start at 0, so just the upper end needs pinning.
    for (std::size_t index = 0; const Limit& limit : limits)
        limitSteppers[index++]->Init(std::min(spec.*limit.field, limit.max), 0, limit.max, {}, "—");
    // Comes last because the picked item decides whether its settings can be shown. It also folds
    // away the limits, which the constructor leaves as built.
    ConfigChanged();
}

EmitItemSpec EditEmitterItemPanelUI::GetEmitItemSpec() const {
    const PickedItem item = configItemPanel->GetItem();
    EmitItemSpec spec{item.flavor, item.color, item.extra, configEmitRatePanel->GetCount()};
    // Limits are read whether or not their group is open, so folding them away loses nothing.
    for (std::size_t index = 0; const Limit& limit : limits)
        spec.*limit.field = limitSteppers[index++]->GetCount();
    return spec;
}

void EditEmitterItemPanelUI::ToggleGroup(Group group) {
    // The open group's own button closes it, while the other button goes straight across: from
    // Limits, Item gives Item and Limits gives None.
    openGroup = openGroup == group ? Group::None : group;
    ConfigChanged();
}

// Runs after a change of item as well as after a toggle. openGroup is left alone here, so the item
// settings reappear when an item without any is swapped for one that has them.
void EditEmitterItemPanelUI::ConfigChanged() {
    const bool showsLimits = openGroup == Group::Limits;
    limitsPanel->SetActive(showsLimits);
    // Just a drop's row has this button. The return keeps it away from the picker and tabs below,
    // which are null there.
    if (addlSettingsButton) {
        SetLocalizedText(addlSettingsButton->TitleText(), showsLimits ? "base settings" : "more settings...");
        return;
    }
    const bool canShowItemSettings = configItemPanelXtd->HasItemSettings();
    const bool showsItemSettings = canShowItemSettings && openGroup == Group::Item;
    configItemPanelXtd->itemSettingsPanel->SetActive(showsItemSettings);
    // It can still be pressed for an item that has no settings, which opens nothing; its word is greyed.
    itemSettingsButton->TitleText()->SetColor(canShowItemSettings ? Color::White() : itemlessLabelColor);
    // Lit by what is shown, not by openGroup: with Item chosen for an item without settings, both
    // tabs stay dark.
    itemSettingsButton->SetOn(showsItemSettings);
    spawnSettingsButton->SetOn(showsLimits);
}

} // namespace flonk
