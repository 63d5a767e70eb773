#pragma once

#include <string>

#include "engine/data/Json.h"
#include "foundation/utils/Utils.h"

// What the developer tools report to the game server. The timestamps are not sent.
namespace flonk {

// One run of a test bot.
struct BotLevelTrySpec {
    std::string botName;
    std::string dataSourceName;
    std::string levelId;
    std::string result;
    unsigned score = 0;
    unsigned usedMoveCount = 0;
    unsigned leftoverMoveCount = 0;
    std::string levelTryTimestamp = Utils::GetLocalTimestamp();

    void Fields(FieldVisitor& field) {
        field("botName", botName);
        field("dataSourceName", dataSourceName);
        field("levelId", levelId);
        field("result", result);
        field("score", score);
        field("usedMoveCount", usedMoveCount);
        field("leftoverMoveCount", leftoverMoveCount);
        field("levelTryTimestamp", levelTryTimestamp);
    }
};

// One rating, as a tester gives it.
struct LevelRatingSpec {
    std::string playerName;
    std::string dataSourceName;
    std::string levelId;
    int difficultyRating = 0;
    int funRating = 0;
    std::string notes;
    std::string ratingTimestamp = Utils::GetLocalTimestamp();

    void Fields(FieldVisitor& field) {
        field("playerName", playerName);
        field("dataSourceName", dataSourceName);
        field("levelId", levelId);
        field("difficultyRating", difficultyRating);
        field("funRating", funRating);
        field("notes", notes);
        field("ratingTimestamp", ratingTimestamp);
    }
};

} // namespace flonk
