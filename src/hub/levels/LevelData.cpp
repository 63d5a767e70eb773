/*
 * Gives a level its stored form, its goal list and its update from an older form. Fields ties
 * members to keys, Goals hides the difference between a missing and an empty list, and Combobulate
 * rewrites the legacy versus marking in place.
 */
#include "hub/levels/LevelData.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Json.h"

namespace flonk {

const std::vector<LevelGoalSpec>& LevelData::Goals() const {
    // Static, so that the reference handed out for a level without goals stays valid after the
    // call.
    static const std::vector<LevelGoalSpec> none;
    return levelGoalSpecs ? *levelGoalSpecs : none;
}

// Older files marked a versus level by nothing but a goal flavour of its own.
void LevelData::Combobulate() {
    if (!levelGoalSpecs)
        return;
    const auto goal = std::ranges::find(*levelGoalSpecs, "zapspotsversus", &LevelGoalSpec::flavor);
    if (goal == levelGoalSpecs->end())
        return;
    // With the old flavour gone, another call on a level that had one such goal changes nothing.
    goal->flavor = "zapspots";
    gameMode = "versus";
    Log("LevelData.Combobulate found legacy versus level {}", title);
}

void LevelData::Fields(FieldVisitor& field) {
    field("levelId", levelId);
    field("boardCols", boardCols);
    field("boardRows", boardRows);
    field("precreateItems", precreateItems);
    field("spotSpecs", spotSpecs);
    field("emitterSpecs", emitterSpecs);
    field("itemSpecs", itemSpecs);
    field("portalSpecs", portalSpecs);
    field("shifterSpecs", shifterSpecs);
    field("levelGoalSpecs", levelGoalSpecs);
    field("colorRestrictNames", colorRestrictNames);
    field("colorScramble", colorScramble);
    field("gameMode", gameMode);
    field("initMoveCount", initMoveCount);
    field("title", title);
    field("info", info);
}

} // namespace flonk
