#pragma once

#include <string>
#include <vector>

namespace flonk {

struct GoalConfig {
    std::string goalFlavor;
    std::string displayName;    // localised
    bool isDynamicItem = false; // such items can turn up during play
};

// The goals that a level can be given, in the order in which a row steps through them: those that are unlocked when
// the menu is made.
class GoalMenu {
public:
    static constexpr int maxLevelGoalCount = 3;
    static constexpr int goalMaxValue = 999;
    static constexpr int scoreMaxValue = 9'999'000;

    GoalMenu();

    const std::vector<GoalConfig>& Entries() const { return goalConfigs; }

    // None for a goal that is locked or unknown.
    const GoalConfig* Find(const std::string& goalFlavor) const;

private:
    void Offer(const std::vector<std::string>& goalFlavors, bool isDynamicItem);

    std::vector<GoalConfig> goalConfigs;
};

} // namespace flonk
