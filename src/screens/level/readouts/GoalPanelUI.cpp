#include "screens/level/readouts/GoalPanelUI.h"

#include "kit/Ui.h"
#include "screens/common/GoalBar.h"
#include "screens/level/readouts/GoalPicture.h"
#include "screens/level/readouts/GoalText.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {

GoalPanelUI::GoalPanelUI(const std::string& goalFlavor) {
    auto ui = Ui(this).AsRow(12).Pad({14, 18, 10, 14}).OnClick({this, &GoalPanelUI::OnPress});
    auto picture = ui.Add<GoalPicture>("goalImage", goalFlavor, 64.0f);
    goalCompleteImage = picture.Add<GoalTick>("goalCompleteImage").Pin(anchor::bottomRight, {6, -4});

    auto column = ui.Column(2).Grow();
    goalTitleText = column.Caption("goalTitleText").FontSize(18).Left().Wrap();
    goalValueText = column.Text("goalValueText").FontSize(28).Left();
    goalBar = column.Add<GoalBar>("goalBar").Height(14);
}

void GoalPanelUI::Init(const std::string& titleText, unsigned targetValue, unsigned goalInitValue) {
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
    if (newValue >= goalTargetValue)
        goalCompleteImage->SetReached(true);
}

void GoalPanelUI::OnPress() {
    showAltValue = !showAltValue;
    goalValueText->SetText(GetDisplayValue(goalBar->GetValue()));
}

std::string GoalPanelUI::GetDisplayValue(unsigned currValue) const {
    return showAltValue ? GoalToGoText(currValue, goalTargetValue) : GoalCountText(currValue, goalTargetValue);
}

} // namespace flonk
