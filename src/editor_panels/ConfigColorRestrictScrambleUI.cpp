/*
 * Builds the card once, in the constructor, and from then on only passes values between its owner
 * and two controls. The controls hold the state themselves, so each getter answers with what the
 * card shows at that moment. Pressing done tells the owner through the callback from Init and then
 * hides the card.
 */
#include "editor_panels/ConfigColorRestrictScrambleUI.h"

#include "editor_panels/widgets/ColorTogglesUI.h"
#include "kit/Ui.h"

namespace flonk {

ConfigColorRestrictScrambleUI::ConfigColorRestrictScrambleUI() : Modal(640) {
    AddTitle("level colors");
    const auto ui = Ui(card);
    colorToggles = ui.Add<ColorTogglesUI>("colorToggles", "colorRestrict", 68.0f);

    const auto scramble = ui.Well();
    colorScrambleToggle = scramble.Switch("colorScrambleToggle", "scramble colors")
                              .OnChange(this, &ConfigColorRestrictScrambleUI::ColorScrambleToggleChanged);
    // Both captions share this one slot of fixed height, so that swapping them does not move the
    // done button below.
    const auto info = scramble.Stack().Height(56);
    colorScrambleNoInfoText =
        info.Caption("colorScrambleNoInfoText", "items keep the colors that you give them").Wrap().Left();
    colorScrambleYesInfoText =
        info.Caption("colorScrambleYesInfoText", "the colors trade places each time the level is played")
            .Wrap()
            .Left()
            .Hidden();

    ui.Button("doneButton", "done", palette::green)
        .Icon("check")
        .OnClick({this, &ConfigColorRestrictScrambleUI::DoneButtonPressed});
}

void ConfigColorRestrictScrambleUI::Init(VoidDelegate callback) {
    doneCallback = std::move(callback);
}

void ConfigColorRestrictScrambleUI::SetColorRestrictNames(const std::vector<std::string>& colorRestrictNames) {
    colorToggles->SetColors(colorRestrictNames);
}

std::vector<std::string> ConfigColorRestrictScrambleUI::GetColorRestrictNames() const {
    return colorToggles->GetColors();
}

void ConfigColorRestrictScrambleUI::SetColorScramble(bool colorScramble) {
    colorScrambleToggle->SetOn(colorScramble);
}

bool ConfigColorRestrictScrambleUI::GetColorScramble() const {
    return colorScrambleToggle->IsOn();
}

// Keeps one caption in sight at a time; the constructor starts with the no caption.
void ConfigColorRestrictScrambleUI::ColorScrambleToggleChanged(bool newValue) {
    colorScrambleYesInfoText->SetActive(newValue);
    colorScrambleNoInfoText->SetActive(!newValue);
}

void ConfigColorRestrictScrambleUI::DoneButtonPressed() {
    // The callback runs while the card is still active. Calling Show from it has no lasting
    // effect, as the next line hides the card.
    doneCallback();
    SetActive(false);
}

} // namespace flonk
