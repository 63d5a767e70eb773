#pragma once

#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "support/GameTest.h"

namespace flonk {

// The hub on small chapters of its own, between scenes that hold nothing.
class HubTest : public GameTest {
protected:
    static constexpr double minute = 60;

    // Three main chapters and a zapbot chapter, of three levels each. Main level 4 has the id "main4".
    HubTest();

    static PlayerDataManager& Player() { return GameManager::GetPlayerDataManager(); }
    static LevelDataManager& Library() { return GameManager::GetLevelDataManager(); }
    static std::vector<std::string> CurrentLevelIds();

    // Moves the clocks on without running all the frames in between.
    static void SkipTime(double seconds);

    // Enters a level of the current suite and logs a try of it.
    void Play(unsigned levelNumber, const std::string& result, unsigned score = 0, unsigned usedMoveCount = 0);

    // After this no scene change builds anything.
    static void UseEmptyScenes();
};

} // namespace flonk
