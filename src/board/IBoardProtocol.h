#pragma once

#include <memory>
#include <string>

namespace flonk {

struct LevelData;

// What a board asks of its host: which level it plays, and by which rules.
class IBoardProtocol {
public:
    virtual ~IBoardProtocol() = default;

    // When false the level never ends, no life is spent and no try is logged.
    virtual bool TrackVictoryDefeat() const = 0;
    virtual std::string GetLevelDataSourceName() const = 0;
    virtual unsigned GetLevelNumber() const = 0;
    virtual std::string GetLevelId() const = 0;

    // None when there is no such level.
    virtual std::shared_ptr<const LevelData> GetLevelData() const = 0;
    virtual bool CascadeOnFirstUpdate() const = 0;
    virtual bool CanSwapWithoutMatch() const = 0;
    virtual bool HasTestBots() const = 0;

    // A host with a plan runs it in place of the victory and defeat screens.
    virtual bool HasTestBotMasterPlan() const = 0;
    virtual void RunTestBotMasterPlan() = 0;
};

} // namespace flonk
