/*
 * Shows one goal as a text, a bar and a tick, which UpdateValue moves together. The panel keeps
 * the target and the chosen wording, but not the current count: that is held by the bar.
 */
#include "screens/level/readouts/GoalPanelUI.h"

#include "kit/Ui.h"
#include "screens/common/GoalBar.h"
#include "screens/level/readouts/GoalText.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {

GoalPanelUI::GoalPanelUI() {
    auto ui = Ui(this).Gap(2).Pad({16, 16, 10, 14}).OnClick({this, &GoalPanelUI::OnPress});
    goalTitleText = ui.Caption("goalTitleText").FontSize(18).Wrap();
    goalValueText = ui.Text("goalValueText").FontSize(28);
    auto bar = ui.Add<GoalBar>("goalBar").Height(14);
    goalBar = bar;
    goalCompleteImage = bar.Add<GoalTick>("goalCompleteImage", 30.0f).Pin(anchor::right, {5, -2});
}

void GoalPanelUI::Init(const std::string& titleText, unsigned targetValue, unsigned goalInitValue) {
    // Set before the text is made, because GetDisplayValue reads the target from this field.
    goalTargetValue = targetValue;
    goalTitleText->SetText(titleText);
    goalValueText->SetText(GetDisplayValue(goalInitValue));
    goalCompleteImage->SetReached(false);
    goalBar->Init(goalTargetValue);
}

void GoalPanelUI::SetSoundAudioSource(Ref<AudioSource> source) {
    goalBar->SetSoundAudioSource(source);
}

void GoalPanelUI::UpdateValue(unsigned newValue) {
    goalValueText->SetText(GetDisplayValue(newValue));
    goalBar->UpdateValue(newValue);
    // The tick is only ever switched on here; a later, lower value leaves it showing until Init
    // hides it.
    if (newValue >= goalTargetValue)
        goalCompleteImage->SetReached(true);
}

void GoalPanelUI::OnPress() {
    showAltValue = !showAltValue;
    // The count is read back from the bar, so a tap rewords the latest value without waiting for
    // an update.
    goalValueText->SetText(GetDisplayValue(goalBar->GetValue()));
}

std::string GoalPanelUI::GetDisplayValue(unsigned currValue) const {
    return showAltValue ? GoalToGoText(currValue, goalTargetValue) : GoalCountText(currValue, goalTargetValue);
}

} // namespace flonk
