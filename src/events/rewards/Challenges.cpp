// The challenges of the RewardDataManager. The save record has each round's progress, and the settings have the
// number of each challenge's current round.

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Settings.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

bool IsClaimed(const std::string& rewardName) {
    return !GameManager::GetRewardProgress(rewardName).rewardClaimTimestamp.empty();
}

// The save record is written before the counter. Should the game be stopped between the two, the counter catches up.
int CurrentRound(const RecurringRewardSpec& spec) {
    // A stored 0 or negative number is raised to 1. With 3 stored and round 3 claimed but not
    // round 4, the answer is 4.
    int number = std::max(1, Settings::GetInt(spec.SettingsKey(), 1));
    while (IsClaimed(spec.Round(number).internalName))
        ++number;
    return number;
}

} // namespace

const std::vector<RewardData>& RewardDataManager::GetRewardList() {
    // The spec list tells whether loading is done; rewardList can still be empty after it, when
    // every challenge is locked.
    if (recurringRewardSpecList.empty()) {
        recurringRewardSpecList = LoadRecurringRewardList();
        LoadRewardList();
    }
    return rewardList;
}

// Without a delegate the challenge is open from the start. A locked one is looked at again only
// when the list is reloaded.
void RewardDataManager::LoadRewardList() {
    for (const RecurringRewardSpec& spec : recurringRewardSpecList)
        if (!spec.getRewardUnlockedDelegate || spec.getRewardUnlockedDelegate())
            rewardList.push_back(spec.Round(CurrentRound(spec)));
}

// Returns a copy, since StartNextRound can grow rewardList and leave references into it dangling.
// The operation is just for the log.
std::optional<RewardData> RewardDataManager::FindReward(const std::string& rewardName, const char* operation) {
    for (const RewardData& reward : GetRewardList())
        if (reward.internalName == rewardName)
            return reward;
    Log("RewardDataManager.{} unsupported reward name {}", operation, rewardName);
    return std::nullopt;
}

// An unknown reward counts as locked; a known one is locked until its prereqName, if it has one,
// is claimed.
bool RewardDataManager::IsRewardLocked(const std::string& rewardName) {
    const auto reward = FindReward(rewardName, "IsRewardLocked");
    return !reward || (!reward->prereqName.empty() && !IsClaimed(reward->prereqName));
}

Sprite RewardDataManager::GetRewardSprite(const std::string& rewardName) {
    const auto reward = FindReward(rewardName, "GetRewardSprite");
    return reward ? GetRewardPrizeSprite(reward->prizeName) : Sprite();
}

unsigned RewardDataManager::GetRewardTargetCount(const std::string& rewardName) {
    const auto reward = FindReward(rewardName, "GetRewardTargetCount");
    return reward ? reward->targetCount : 0;
}

void RewardDataManager::UpdateRewardProgress(const std::string& rewardName, bool deferredSave) {
    const auto reward = FindReward(rewardName, "UpdateRewardProgress");
    const RewardStatSpec record = GameManager::GetRewardProgress(rewardName);
    if (!reward || record.rewardComplete || IsClaimed(rewardName) || IsRewardLocked(rewardName))
        return;
    // Capped at the target, so 7 against a target of 5 is stored as 5 and complete. Progress is
    // written only when it rises.
    const unsigned progress = std::min(reward->getRewardProgressDelegate(*reward), reward->targetCount);
    if (progress > record.rewardProgressCount)
        GameManager::GetPlayerDataManager().SetRewardProgress(rewardName, progress, progress == reward->targetCount,
                                                              deferredSave);
}

// The name is taken by value: one passed straight out of rewardList would dangle if StartNextRound
// reallocated the list before the last use.
void RewardDataManager::ClaimReward(std::string rewardName) {
    const auto reward = FindReward(rewardName, "ClaimReward");
    if (!reward)
        return;
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    player.SaveTogether([&] {
        ClaimPrize(reward->prizeName, 1);
        player.SetRewardClaimTimestamp(rewardName);
    });
    // Follows the claim timestamp, by which CurrentRound passes over the finished round: once
    // round 3 is claimed, it finds 4.
    StartNextRound(reward->recurringRewardSpecName);
    GameManager::SetRewardClaimed(rewardName);
}

void RewardDataManager::StartNextRound(const std::string& specName) {
    if (specName.empty())
        return;
    const auto spec = std::ranges::find(recurringRewardSpecList, specName, &RecurringRewardSpec::specName);
    if (spec == recurringRewardSpecList.end())
        return Log("RewardDataManager.ClaimReward unsupported recurring reward name {}", specName);
    const int number = CurrentRound(*spec);
    Settings::SetInt(spec->SettingsKey(), number);
    RewardData next = spec->Round(number);
    // The claimed round stays in the list, and the next is added just once.
    if (std::ranges::count(rewardList, next.internalName, &RewardData::internalName) == 0)
        rewardList.push_back(std::move(next));
}

void RewardDataManager::ResetAll() {
    // Loaded afresh, as the member list may still be empty. Clearing that list makes GetRewardList
    // load again, and rewardList must go too because LoadRewardList appends to it.
    for (const RecurringRewardSpec& spec : LoadRecurringRewardList())
        Settings::DeleteKey(spec.SettingsKey());
    recurringRewardSpecList.clear();
    rewardList.clear();
}

} // namespace flonk
