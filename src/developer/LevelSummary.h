#pragma once

#include <functional>
#include <string>
#include <vector>

namespace flonk {

struct LevelData;
struct LevelGoalSpec;

// The parts from which the developer tools put a one-line summary of a level together.
struct LevelSummary {
    LevelSummary(const LevelData& level, const std::function<std::string(const LevelGoalSpec&)>& goalText);

    // With the level library's wording of the goals.
    explicit LevelSummary(const LevelData& level);

    // Leaves out a part that is empty: the goals of a level without a goal list.
    static std::string Join(std::vector<std::string> parts, const std::string& separator);

    std::string title;
    std::string size;
    std::string moves;
    std::string prefill;
    std::string goals; // empty when the level has no goal list, "goals: none" when the list is empty
    std::string info;
    std::string id;
};

} // namespace flonk
