#pragma once

#include <map>
#include <string>

#include "engine/draw/Sprite.h"

namespace flonk {

class FieldVisitor;

// What a prize is called and what it looks like, from assets/RewardPrizes.
struct RewardPrizeData {
    std::string prizeName;
    std::string prizeDisplayName; // in English
    std::string prizeSprite;
    std::string prizeLGSprite;

    void Fields(FieldVisitor& field);
};

// One grant of a prize.
struct RewardPrizeSpec {
    std::string prizeName;
    std::string displayName;
    unsigned multiplier = 1;
};

// Hands out prizes. A prize is named "extralife", "arcadetoken", or after a powerup.
class RewardDataManager {
public:
    void ClaimPrize(const std::string& prizeName, unsigned multiplier);
    void ClaimRewardPrizeSpec(const RewardPrizeSpec& rewardPrizeSpec);

    // An unknown name is logged, and has no picture and an empty name.
    Sprite GetRewardPrizeSprite(const std::string& prizeName);
    Sprite GetRewardPrizeLGSprite(const std::string& prizeName);
    std::string GetRewardPrizeDisplayName(const std::string& prizeName);
    bool IsRewardPrizeName(const std::string& prizeName);

private:
    void LoadRewardPrizeDataMapFromResources();
    RewardPrizeData FindPrize(const std::string& prizeName, const char* operation);

    std::map<std::string, RewardPrizeData> rewardPrizeDataMap;
};

} // namespace flonk
