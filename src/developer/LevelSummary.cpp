/*
 * Turns a level's fields into short labelled texts, with fallback words for an empty title, info
 * or goal list, and joins them. The wording of goals comes from a function given by the caller, or
 * from the level data manager in the one-argument constructor.
 */
#include "developer/LevelSummary.h"

#include <fmt/core.h>

#include "engine/data/Text.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/LevelDataManager.h"

namespace flonk {
namespace {

std::string Or(const std::string& text, const char* fallback) {
    return text.empty() ? fallback : text;
}

} // namespace

LevelSummary::LevelSummary(const LevelData& level, const std::function<std::string(const LevelGoalSpec&)>& goalText)
    : title(Or(level.title, "no title")), size(fmt::format("{}x{}", level.boardCols, level.boardRows)),
      moves(fmt::format("{} moves", level.initMoveCount)),
      prefill(fmt::format("prefill {}", level.precreateItems ? "yes" : "no")), info("info: " + Or(level.info, "none")),
      id("id " + level.levelId) {
    // A missing list leaves goals empty, so Join drops it.
    if (!level.levelGoalSpecs)
        return;
    std::vector<std::string> goalTexts;
    for (const LevelGoalSpec& goal : *level.levelGoalSpecs)
        goalTexts.push_back(goalText(goal));
    goals = "goals: " + Or(Text::Join(goalTexts, ", "), "none");
}

std::string LevelSummary::Join(std::vector<std::string> parts, const std::string& separator) {
    // Dropping the empty parts avoids doubled separators: "a", "" and "b" become "a; b". The list
    // is a copy, so the caller's stays whole.
    std::erase(parts, "");
    return Text::Join(parts, separator);
}

LevelSummary::LevelSummary(const LevelData& level)
    : LevelSummary(level, [&](const LevelGoalSpec& goal) {
          return GameManager::GetLevelDataManager().GetLevelGoalText(goal, level.gameMode == "versus", false);
      }) {}

} // namespace flonk
