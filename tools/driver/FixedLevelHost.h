/*
 * Answers a board's questions about its level from a stored level and a small set of rules, both
 * fixed at construction.
 */
#pragma once

#include "board/BoardProtocol.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/LevelSource.h"

namespace flonk {

// Hosts a board on one given level, without the hub's library: for tests, benchmarks and making levels.
class FixedLevelHost : public BoardProtocol {
public:
    struct Rules {
        std::string dataSourceName = levelSources::player;
        bool trackVictoryDefeat = true;
        bool cascadeOnFirstUpdate = true;
        bool canSwapWithoutMatch = false;
    };

    // Keeps what Clone gives, not a reference to the caller's level. Inside the initialiser, level
    // means the parameter.
    FixedLevelHost(const LevelData& level, Rules rules) : level(level.Clone()), rules(std::move(rules)) {}

    bool TrackVictoryDefeat() const override { return rules.trackVictoryDefeat; }
    std::string GetLevelDataSourceName() const override { return rules.dataSourceName; }
    unsigned GetLevelNumber() const override { return 1; }
    // Shares ownership, so the level lives on while a caller holds the pointer, even after the
    // host is gone.
    std::shared_ptr<const LevelData> GetLevelData() const override { return level; }
    bool CascadeOnFirstUpdate() const override { return rules.cascadeOnFirstUpdate; }
    bool CanSwapWithoutMatch() const override { return rules.canSwapWithoutMatch; }

private:
    std::shared_ptr<const LevelData> level;
    Rules rules;
};

} // namespace flonk
