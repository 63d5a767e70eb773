#pragma once

#include "board/IBoardProtocol.h"

namespace flonk {

// The host of normal play: the hub's current level, played to victory or defeat.
class BoardProtocol : public IBoardProtocol {
public:
    bool TrackVictoryDefeat() const override { return true; }
    std::string GetLevelDataSourceName() const override;
    unsigned GetLevelNumber() const override;
    std::string GetLevelId() const override;
    std::shared_ptr<const LevelData> GetLevelData() const override;
    bool CascadeOnFirstUpdate() const override { return true; }
    bool CanSwapWithoutMatch() const override { return false; }
    bool HasTestBots() const override { return false; }
    bool HasTestBotMasterPlan() const override { return false; }
    void RunTestBotMasterPlan() override {}
};

} // namespace flonk
