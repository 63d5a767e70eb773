#pragma once

#include <functional>
#include <string>

namespace flonk {

struct LevelData;
struct LevelGoalSpec;

// The parts from which the developer tools put a one-line summary of a level together.
struct LevelSummary {
    LevelSummary(const LevelData& level, const std::function<std::string(const LevelGoalSpec&)>& goalText);

    // With the level library's wording of the goals.
    explicit LevelSummary(const LevelData& level);

    std::string title;
    std::string size;
    std::string moves;
    std::string prefill;
    std::string goals;
    std::string info;
    std::string id;
};

} // namespace flonk
