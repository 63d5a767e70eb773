#pragma once

#include "engine/scene/Listeners.h"
#include "hub/levels/LevelSpecs.h"
#include "kit/Panel.h"

namespace flonk {

class ConfigIntegerPanelUI;
class EditBoard;
class Label;
struct GoalConfig;

// One goal of the level: its kind between two arrows, and its count. A score has a stepper of its own, and each of
// the two keeps its value while the other is shown.
class EditGoalPanelUI : public Panel {
public:
    EditGoalPanelUI(Ref<EditBoard> editBoard, const GoalConfig& goal, unsigned initValue);

    void SetGoal(const GoalConfig& goal);
    LevelGoalSpec GetGoal() const;
    void UpdateCanBeDeleted(bool canBeDeleted) { goalDeleteButton->SetActive(canBeDeleted); }

    ListenerList<int> stepListeners; // 1 for the next kind of goal, -1 for the one before
    ListenerList<> deleteListeners;

private:
    static constexpr int goalMinValue = 1;
    static constexpr int scoreMinValue = 1000;
    static constexpr int scoreDeltaValue = 1000;

    bool IsScore() const { return goalFlavor == "score"; }

    std::string goalFlavor;
    Ref<Label> goalNameText;
    Ref<ConfigIntegerPanelUI> configGoalValueUI;
    Ref<ConfigIntegerPanelUI> configScoreUI;
    Ref<Widget> goalDeleteButton;
};

} // namespace flonk
