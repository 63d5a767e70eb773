#pragma once

#include <string>

namespace flonk {

// How a level stands for the player.
struct LevelCompletionSpec {
    std::string dataSourceName;
    std::string levelId;
    std::string status; // the best result so far; empty for a level never tried
    unsigned score = 0;
    unsigned tryCount = 0;
    unsigned victoryCount = 0;
};

// One finished try of a level. The board fills it in and the hub logs it.
struct LevelTrySpec {
    // Notes how the level stood before this try.
    LevelTrySpec(std::string dataSourceName, std::string levelId, std::string result);

    bool IsVictory() const { return result.starts_with("victory"); }
    bool IsFirstVictory() const { return IsVictory() && !oldCompletionSpec.status.starts_with("victory"); }

    std::string dataSourceName;
    std::string levelId;
    std::string result; // "victory", "defeat" or "abort"; "victory1" to "victory3" beat the easy to hard zapbot
    unsigned score = 0;
    unsigned usedMoveCount = 0;
    unsigned leftoverMoveCount = 0;
    bool victoryAfterNoMovesLeft = false;
    unsigned rescueCount = 0;
    unsigned totalTime = 0; // seconds
    unsigned powerupCount = 0;
    unsigned purchaseCount = 0;
    unsigned purchaseValue = 0;
    unsigned adCount = 0; // rescues by the prize wheel
    unsigned shuffleCount = 0;
    bool chapterKeyAcquired = false;
    LevelCompletionSpec oldCompletionSpec;
};

} // namespace flonk
