/*
 * Holds two matching columns, one for each side, and runs both through the same code: addSide
 * builds them, Init resets them and UpdateSide moves them. Each side keeps its own latest value,
 * which lets a tap reword both texts at once. The target, the flavor and the chosen wording are
 * shared by the two.
 */
#include "screens/level/readouts/GoalVersusPanelUI.h"

#include "foundation/utils/Utils.h"
#include "kit/Ui.h"
#include "screens/common/GoalBar.h"
#include "screens/level/readouts/GoalText.h"
#include "screens/level/readouts/GoalTick.h"

namespace flonk {
namespace {

// These titles are also the keys by which Init overrides the text in the localizer, so both uses
// must go through the same constants.
const std::string playerDefaultTitle = "player";
const std::string opponentDefaultTitle = "zapbot";

} // namespace

GoalVersusPanelUI::GoalVersusPanelUI() {
    auto ui = Ui(this).Gap(2).Pad({16, 16, 10, 14}).OnClick({this, &GoalVersusPanelUI::OnPress});
    goalTitleText = ui.Text("goalTitleText").FontSize(21);

    auto sides = ui.Row(12);
    // Only the widget names and the title differ between the sides; who goes into the names, as in
    // "goalValuePlayerText".
    const auto addSide = [&](const std::string& titleName, const std::string& who, const std::string& title) {
        auto column = sides.Column(2).Grow();
        Side side;
        side.titleText = column.Caption(titleName).FontSize(17);
        side.titleText->SetText(title);
        side.valueText = column.Text("goalValue" + who + "Text").FontSize(24);
        auto bar = column.Add<GoalBar>("goalBar" + who).Height(14);
        side.bar = bar;
        side.completeImage = bar.Add<GoalTick>("goalComplete" + who + "Image", 26.0f).Pin(anchor::right, {5, -2});
        return side;
    };
    player = addSide("playerTitleText", "Player", playerDefaultTitle);
    opponent = addSide("opponentTitleText", "Opponent", opponentDefaultTitle);
    localizer = Add<LanguageLocalizer>("localizer", std::vector{player.titleText, opponent.titleText});
}

void GoalVersusPanelUI::Init(const std::string& flavor, const std::string& titleText, unsigned targetValue,
                             Color opponentColor, const std::string& nameSuffix) {
    // The flavor and the target are stored before the loop below, since GetDisplayValue depends on
    // both.
    goalFlavor = flavor;
    goalTargetValue = targetValue;
    goalTitleText->SetText(titleText);
    if (!nameSuffix.empty())
        for (const std::string& title : {playerDefaultTitle, opponentDefaultTitle})
            localizer->OverrideDefaultString(title, title + " " + nameSuffix);

    for (Side* side : {&player, &opponent}) {
        side->value = 0;
        side->valueText->SetText(GetDisplayValue(0));
        side->completeImage->SetReached(false);
        side->bar->Init(goalTargetValue);
    }
    // The opponent's colour is set for the bar in both its states and for the tick, so that
    // reaching the goal does not change it.
    opponent.bar->SetColor(opponentColor);
    opponent.bar->SetReachedColor(opponentColor);
    opponent.completeImage->SetColor(opponentColor);
}

void GoalVersusPanelUI::SetSoundAudioSource(Ref<AudioSource> source) {
    player.bar->SetSoundAudioSource(source);
}

void GoalVersusPanelUI::UpdateSide(Side& side, unsigned newValue) {
    side.value = newValue;
    side.valueText->SetText(GetDisplayValue(newValue));
    side.bar->UpdateValue(newValue);
    // The tick follows the value both ways: with a target of 30 it appears at 30 and goes again if
    // the side drops to 28.
    side.completeImage->SetReached(newValue >= goalTargetValue);
}

void GoalVersusPanelUI::OnPress() {
    showAltValue = !showAltValue;
    for (Side* side : {&player, &opponent})
        side->valueText->SetText(GetDisplayValue(side->value));
}

std::string GoalVersusPanelUI::GetDisplayValue(unsigned currValue) const {
    // The wording to go comes first, so it applies to every flavor, including the exceptions
    // below.
    if (showAltValue)
        return GoalToGoText(currValue, goalTargetValue);
    // A score is shown as a bare number, and so are zapped spots beyond the target: 34 with a
    // target of 30 reads "34", where GoalCountText would cap it to "30 of 30".
    if (goalFlavor == "score" || (goalFlavor == "zapspots" && currValue > goalTargetValue))
        return Utils::GetUintString(currValue);
    return GoalCountText(currValue, goalTargetValue);
}

} // namespace flonk
