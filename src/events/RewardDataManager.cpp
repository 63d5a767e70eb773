/*
 * Grants prizes by name and answers what a prize looks like and is called. ClaimPrize goes by the
 * name alone and does not ask the map of prize records, while the getters go through FindPrize,
 * which has the map loaded on first use.
 */
#include "events/RewardDataManager.h"

#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "hub/GameManager.h"
#include "hub/player/PowerupDataManager.h"

namespace flonk {

void RewardPrizeData::Fields(FieldVisitor& field) {
    field("prizeName", prizeName);
    field("prizeDisplayName", prizeDisplayName);
    field("prizeSprite", prizeSprite);
    field("prizeLGSprite", prizeLGSprite);
}

void RewardDataManager::ClaimPrize(const std::string& prizeName, unsigned multiplier) {
    // The two fixed names are tested before the powerups, and a name that matches nothing is
    // logged and grants nothing.
    if (prizeName == "extralife")
        GameManager::IncLives(multiplier);
    else if (prizeName == "arcadetoken")
        GameManager::IncArcadeTokenCount(multiplier);
    else if (GameManager::GetPowerupDataManager().IsValidPowerupName(prizeName))
        GameManager::IncPowerupCount(prizeName, multiplier);
    else
        Log("***RewardDataManager.ClaimPrize invalid prize name {}", prizeName);
}

void RewardDataManager::ClaimRewardPrizeSpec(const RewardPrizeSpec& rewardPrizeSpec) {
    ClaimPrize(rewardPrizeSpec.prizeName, rewardPrizeSpec.multiplier);
}

Sprite RewardDataManager::GetRewardPrizeSprite(const std::string& prizeName) {
    return Sprite(FindPrize(prizeName, "GetRewardPrizeSprite").prizeSprite);
}

Sprite RewardDataManager::GetRewardPrizeLGSprite(const std::string& prizeName) {
    return Sprite(FindPrize(prizeName, "GetRewardPrizeSprite").prizeLGSprite);
}

std::string RewardDataManager::GetRewardPrizeDisplayName(const std::string& prizeName) {
    return FindPrize(prizeName, "GetRewardPrizeDisplayName").prizeDisplayName;
}

bool RewardDataManager::IsRewardPrizeName(const std::string& prizeName) {
    if (rewardPrizeDataMap.empty())
        LoadRewardPrizeDataMapFromResources();
    return rewardPrizeDataMap.contains(prizeName);
}

void RewardDataManager::LoadRewardPrizeDataMapFromResources() {
    // The records are keyed by their own names, so of two with the same name the one loaded last
    // stays.
    for (const auto& prize : Resources::LoadAll<RewardPrizeData>("RewardPrizes"))
        rewardPrizeDataMap[prize->prizeName] = *prize;
}

RewardPrizeData RewardDataManager::FindPrize(const std::string& prizeName, const char* operation) {
    // This test comes first because it also fills the map; after it at() finds the record.
    if (IsRewardPrizeName(prizeName))
        return rewardPrizeDataMap.at(prizeName);
    Log("RewardDataManager.{} unsupported prize name {}", operation, prizeName);
    return {};
}

} // namespace flonk
