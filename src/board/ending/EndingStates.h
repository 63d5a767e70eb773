#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/Board.h"
#include "hub/levels/LevelData.h"

namespace flonk {

// What the board keeps of the goals and the score of each side, the end of the try, and the record of the try.

// What one side has achieved.
struct SideTally {
    unsigned score = 0;
    std::map<std::string, unsigned> zapCountMap;
    int versusSpotZapCount = 0;
    Ref<Item> versusTrackCarItem;
};

struct GoalState {
    std::vector<LevelGoalSpec> levelGoals;
    std::vector<std::string> levelGoalFlavorList;
    bool isSpotZapLevel = false;
    SideTally player;
    SideTally opponent;
    std::set<unsigned> itemZapLog; // the items that have been counted
};

struct EndingState {
    bool endLevelInProgress = false;
    bool expediteEndLevel = false;
    bool forceEndLevel = false; // no more matches are made, so that the board can come to rest
    double lastRequestedCheckTime = 0;
    double checkEndLevelStartTime = 0;
    double forceEndLevelStartTime = 0;
    bool isVictoryAnnounced = false;
    bool incLivesOnVictory = false;
    bool autoShowChapterKeyInfo = false;
    std::shared_ptr<LevelTrySpec> victoryLevelTrySpec;
    Ref<Node> miniGame;
};

// What goes into the record of the try, apart from moves, score and shuffles.
struct TryState {
    double levelStartTime = 0;
    double levelSuspendTime = 0;
    double pauseStartTime = 0;
    bool possibleVictoryAfterNoMovesLeft = false;
    unsigned levelRescueCount = 0;
    unsigned powerupUseCount = 0;
    unsigned adWatchCount = 0;
};

} // namespace flonk
