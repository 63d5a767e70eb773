#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/draw/Sprite.h"
#include "events/rewards/RewardData.h"

namespace flonk {

class FieldVisitor;
struct BugBountyData;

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

// Hands out prizes, and keeps the challenges and bug bounties that pay some of them.
// A prize is named "extralife", "arcadetoken", or after a powerup.
class RewardDataManager {
public:
    void ClaimPrize(const std::string& prizeName, unsigned multiplier);
    void ClaimRewardPrizeSpec(const RewardPrizeSpec& rewardPrizeSpec);

    // An unknown name is logged, and has no picture and an empty name.
    Sprite GetRewardPrizeSprite(const std::string& prizeName);
    Sprite GetRewardPrizeLGSprite(const std::string& prizeName);
    std::string GetRewardPrizeDisplayName(const std::string& prizeName);
    bool IsRewardPrizeName(const std::string& prizeName);

    // The rounds of the challenges on offer, chosen at the first call. A claimed round stays, and its successor joins.
    const std::vector<RewardData>& GetRewardList();

    // An unknown name is logged, and counts as locked.
    bool IsRewardLocked(const std::string& rewardName);
    Sprite GetRewardSprite(const std::string& rewardName);
    unsigned GetRewardTargetCount(const std::string& rewardName);
    void UpdateRewardProgress(const std::string& rewardName, bool deferredSave);

    // Only for a round that is complete and unclaimed.
    void ClaimReward(std::string rewardName);

    // Starts every challenge from its first round, once the save record has been reset.
    void ResetAll();

    // Grants the first of this player's bounties that has not been granted yet, if there is one.
    std::shared_ptr<const BugBountyData> CheckBugBounty();

private:
    // The current round of each challenge on offer.
    void LoadRewardList();
    std::optional<RewardData> FindReward(const std::string& rewardName, const char* operation);
    void StartNextRound(const std::string& specName);
    void LoadRewardPrizeDataMapFromResources();
    RewardPrizeData FindPrize(const std::string& prizeName, const char* operation);

    std::vector<RewardData> rewardList;
    std::vector<RecurringRewardSpec> recurringRewardSpecList;
    std::map<std::string, RewardPrizeData> rewardPrizeDataMap;
};

} // namespace flonk
