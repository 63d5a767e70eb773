#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hub/levels/LevelData.h"

namespace flonk {

// How one test bot fared on one level, played on a board of its own from the first move to the end.
struct TrialResult {
    bool won = false;
    bool stalled = false;
    unsigned usedMoveCount = 0;
    unsigned score = 0;
    // The errors and the lines starting with "***" or "error:" that the level logged, apart from the missing server
    // client.
    std::vector<std::string> problems;
};

// Plays the level on a fresh scene at full game speed. The seed decides the deal and the bot's chances.
TrialResult PlayTrial(const LevelData& level, const std::string& botName, std::uint64_t seed);

} // namespace flonk
