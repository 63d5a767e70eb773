/*
 * Holds three switches next to the flags last saved, and works out from the two whether saving
 * makes sense. Preset loads the saved flags and opens the form for changes; each switch then leads
 * to the same comparison. The owner reads the choice, stores it and sends it, as the form itself
 * saves nothing.
 */
#include "screens/cards/cloud/FlagForm.h"

#include "kit/Ui.h"

namespace flonk {

FlagForm::FlagForm(Listener<> onSave, Listener<> onCancel, std::string unchangedHint)
    : Widget(Layout::Column(14)), unchangedHint(std::move(unchangedHint)) {
    const auto ui = Ui(this);
    const auto switches = ui.Well().Pad(28, 18);
    const auto addSwitch = [&](const char* name, const char* english) {
        return switches.Switch(name, english).OnChange(this, [this](bool) { FlagToggleValueChanged(); });
    };
    flagBrokenLevelToggle = addSwitch("flagBrokenLevelToggle", "it is broken or can't be won");
    flagNaughtyLevelToggle = addSwitch("flagNaughtyLevelToggle", "the level or its title is offensive");
    flagNaughtyPlayerToggle = addSwitch("flagNaughtyPlayerToggle", "its creator's name is offensive");

    const auto buttons = ui.Grid(2).Gap(12);
    buttons.Button("cancelFlagButton", "cancel", palette::navy).OnClick(std::move(onCancel));
    saveFlagButton = buttons.Button("saveFlagButton", "save", palette::orange).Icon("flag").OnClick(std::move(onSave));
    buttons.Stack();
    saveFlagButtonStatusText = buttons.Caption("saveFlagButtonStatusText").FontSize(19);
    // Reads the member, because the parameter of the same name has been moved from.
    saveFlagButtonStatusText->SetActive(!this->unchangedHint.empty());
}

void FlagForm::Preset(LevelFlags saved) {
    prevFlags = saved;
    // Set silently, so the comparison does not run while only some switches are in place; it runs
    // once at the end.
    flagBrokenLevelToggle->SetOnSilently(saved.brokenLevel);
    flagNaughtyLevelToggle->SetOnSilently(saved.naughtyLevel);
    flagNaughtyPlayerToggle->SetOnSilently(saved.naughtyPlayer);
    SetTogglesInteractable(true);
    FlagToggleValueChanged();
}

// Cancel is left enabled, so the player can still leave a locked form.
void FlagForm::Lock() {
    SetTogglesInteractable(false);
    saveFlagButton->SetInteractable(false);
}

LevelFlags FlagForm::ChosenFlags() const {
    return {flagBrokenLevelToggle->IsOn(), flagNaughtyLevelToggle->IsOn(), flagNaughtyPlayerToggle->IsOn()};
}

void FlagForm::FlagToggleValueChanged() {
    // Compares with the saved flags and not with the last press: switching one on and off again
    // disables saving, while clearing a saved flag enables it.
    const bool isChanged = ChosenFlags() != prevFlags;
    saveFlagButton->SetInteractable(isChanged);
    saveFlagButtonStatusText->SetText(isChanged || unchangedHint.empty() ? "" : "(" + Localize(unchangedHint) + ")");
}

void FlagForm::SetTogglesInteractable(bool on) {
    for (const Ref<Toggle>& toggle : {flagBrokenLevelToggle, flagNaughtyLevelToggle, flagNaughtyPlayerToggle})
        toggle->SetInteractable(on);
}

} // namespace flonk
