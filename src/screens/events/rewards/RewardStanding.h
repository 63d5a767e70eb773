/*
 * Gives the list, its buttons and the detail card one shared reading of a challenge's record.
 */
#pragma once

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/player/StatSpecs.h"

namespace flonk {

enum class RewardStanding { Locked, InProgress, Ready, Claimed };

// A lock outranks a claim, and a claim outranks completion.
inline RewardStanding StandingOf(const RewardStatSpec& record) {
    if (GameManager::GetRewardDataManager().IsRewardLocked(record.rewardName))
        return RewardStanding::Locked;
    if (!record.rewardClaimTimestamp.empty())
        return RewardStanding::Claimed;
    return record.rewardComplete ? RewardStanding::Ready : RewardStanding::InProgress;
}

// From 0 to 1.
inline float ProgressShare(const RewardData& reward, const RewardStatSpec& record) {
    // A target of 0 counts as done, which avoids dividing by it; 15 of 12 is held at 1.
    return reward.targetCount == 0 ? 1 : Clamp01(static_cast<float>(record.rewardProgressCount) / reward.targetCount);
}

} // namespace flonk
