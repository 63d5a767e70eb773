/*
 * Builds the panel of one goal: arrows around its name, then its value and a delete button. A
 * click on a name arrow or on the trash changes nothing here; it only notifies the listeners, and
 * the owner answers with SetGoal or by destroying the panel. GetGoal pairs the flavor with the
 * value of the stepper on view.
 */
#include "editor/screen/EditGoalPanelUI.h"

#include "editor/EditBoard.h"
#include "editor/config/GoalMenu.h"
#include "editor/screen/CompactStepper.h"
#include "editor_panels/widgets/ConfigIntegerPanelUI.h"

namespace flonk {

EditGoalPanelUI::EditGoalPanelUI(Ref<EditBoard> editBoard, const GoalConfig& goal, unsigned initValue)
    : Panel(Color::White().WithAlpha(0.07f)) {
    rimColor = Color::Clear();
    cornerRadius = 16;
    auto ui = Ui(this).Pad(4).Gap(3);

    auto kind = Compact(ui.Stepper("goalNameStepper"));
    goalNameText = Ui(kind->valueText).Named("goalNameText").FontSize(17).Wrap().Height(40);
    kind->decButton->clicked.Add({this, [this] { stepListeners.Notify(-1); }});
    kind->incButton->clicked.Add({this, [this] { stepListeners.Notify(1); }});

    auto row = ui.Row(4);
    configGoalValueUI = Compact(row.Add<ConfigIntegerPanelUI>("configGoalValuePanel")).Grow();
    configScoreUI = Compact(row.Add<ConfigIntegerPanelUI>("configScorePanel")).Grow();
    auto deleteButton = row.IconButton("goalDeleteButton", "trash", palette::red, 38).MinSize(38, 38);
    deleteButton->cornerRadius = 12;
    goalDeleteButton = deleteButton.OnClick({this, [this] { deleteListeners.Notify(); }});
    // Has to come before the Init calls, whose starting values depend on IsScore and so on the
    // flavor set here.
    SetGoal(goal);

    const auto click = [editBoard](Ref<ConfigIntegerPanelUI>) { editBoard->PlaySoundItemClick(); };
    const int value = static_cast<int>(initValue);
    // Only the stepper on view takes initValue: a score of 50000 leaves this one at 1, and a goal
    // of 25 spots leaves the score at 1000.
    configGoalValueUI->Init(IsScore() ? goalMinValue : value, goalMinValue, GoalMenu::goalMaxValue, click);
    configScoreUI->Init(IsScore() ? value : scoreMinValue, scoreMinValue, GoalMenu::scoreMaxValue, click, "", "",
                        scoreDeltaValue);
}

void EditGoalPanelUI::SetGoal(const GoalConfig& goal) {
    goalFlavor = goal.goalFlavor;
    goalNameText->SetText(goal.displayName);
    configScoreUI->SetActive(IsScore());
    configGoalValueUI->SetActive(!IsScore());
}

LevelGoalSpec EditGoalPanelUI::GetGoal() const {
    return {goalFlavor, static_cast<unsigned>((IsScore() ? configScoreUI : configGoalValueUI)->GetValue())};
}

} // namespace flonk
