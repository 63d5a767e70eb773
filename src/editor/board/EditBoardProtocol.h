#pragma once

#include "board/IBoardProtocol.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/LevelSource.h"

namespace flonk {

// The host of the editing board. A tryout plays the working copy of the level, and nothing of it counts.
class EditBoardProtocol : public IBoardProtocol {
public:
    explicit EditBoardProtocol(std::shared_ptr<const LevelData> level) : level(std::move(level)) {}

    bool TrackVictoryDefeat() const override { return false; }
    std::string GetLevelDataSourceName() const override { return levelSources::player; }
    unsigned GetLevelNumber() const override { return GameManager::GetEditLevelNumber(); }
    std::string GetLevelId() const override { return level->levelId; }
    std::shared_ptr<const LevelData> GetLevelData() const override { return level; }
    bool CascadeOnFirstUpdate() const override { return false; }
    bool CanSwapWithoutMatch() const override { return false; }
    bool HasTestBots() const override { return false; }
    bool HasTestBotMasterPlan() const override { return false; }
    void RunTestBotMasterPlan() override {}

private:
    std::shared_ptr<const LevelData> level;
};

} // namespace flonk
