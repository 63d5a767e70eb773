#pragma once

#include "engine/ui/Widget.h"
#include "hub/levels/LevelSpecs.h"

namespace flonk {

class EditBoard;
class EditGoalPanelUI;
struct GoalConfig;
struct LevelData;

// The level's one to three goals, and a button that adds another. The rows are the truth while a level is edited.
// No row can be stepped onto a goal that another has.
class EditGoalListUI : public Widget {
public:
    explicit EditGoalListUI(Ref<EditBoard> editBoard);

    // Goals that are not on the menu are dropped; with none left, the mode's default goal is shown. The rows of a
    // level of more than one goal can be deleted, down to the last; a level without goals is then refused when it is
    // checked.
    void ResetLevelGoalUI(const LevelData& level);
    std::vector<LevelGoalSpec> GetGoals() const;

private:
    void AddGoal(const GoalConfig& goal, unsigned count, bool canBeDeleted);
    void RemoveGoal(Ref<EditGoalPanelUI> row);
    void UpdateFirstGoalCanBeDeleted(bool newCanBeDeleted);
    void UpdateAddButton();
    std::vector<GoalConfig> GetCandidateGoals(const Ref<EditGoalPanelUI>& forRow) const;

    void SelectNextGoal(Ref<EditGoalPanelUI> row, int delta);
    void OnGoalAddButtonPressed();
    void OnGoalDeleteButtonPressed(Ref<EditGoalPanelUI> row);

    Ref<EditBoard> editBoard;
    std::vector<Ref<EditGoalPanelUI>> rows;
    Ref<Widget> goalAddButton;
};

} // namespace flonk
