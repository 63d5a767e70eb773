#pragma once

#include <string>

#include "foundation/Utils.h"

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
};

} // namespace flonk
