/*
 * Keeps the slider, its word and the game's speed in step: showing the panel reads the speed in,
 * and moving the slider writes it out.
 */
#include "screens/level/readouts/SpeedPanel.h"

#include "hub/GameManager.h"
#include "kit/Ui.h"

namespace flonk {

SpeedPanel::SpeedPanel() {
    auto ui = Ui(this).Gap(0).Pad({22, 22, 12, 8});
    speedSliderValueText = ui.Caption("speedSliderValueText");
    speedSlider = ui.Slider("speedSlider", GameManager::gameSpeedMin, GameManager::gameSpeedMax)
                      .OnChange(this, &SpeedPanel::SpeedSliderValueChanged);
}

void SpeedPanel::OnShown() {
    speedSlider->SetValueSilently(GameManager::GetSpeed());
    // The word comes from the slider's own value, so that the two agree.
    speedSliderValueText->SetText(GetSpeedWord(speedSlider->Value()));
}

void SpeedPanel::SpeedSliderValueChanged(float newValue) {
    GameManager::SetSpeed(newValue);
    speedSliderValueText->SetText(GetSpeedWord(newValue));
}

// The speed words read the same in every language.
std::string SpeedPanel::GetSpeedWord(float speed) {
    // The limits themselves belong to the milder word: 0.5 is "slow", 0.9 and 1.2 are "normal",
    // and 1.6 is "fast".
    if (speed < 0.5f)
        return "super slow";
    if (speed < 0.9f)
        return "slow";
    if (speed > 1.6f)
        return "super fast";
    return speed > 1.2f ? "fast" : "normal";
}

} // namespace flonk
