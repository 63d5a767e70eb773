/*
 * Tracks how far the player has climbed as one number, redeemedCount, and holds the table of
 * prizes on the way. A climb replaces that number and clears the waiting steps, then the base
 * class saves and ends the event at the top. Prizes are granted separately by GrantTier, which
 * does not touch the ladder's record.
 */
#include "events/prizes/PrizeLadderEventManager.h"

#include "engine/base/Log.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"
#include "server/WebManager.h"

namespace flonk {

// The index counts entries of Tiers, not rungs, and must be below its size. A name listed three
// times, as bonusmoves5 is, is granted three times.
void PrizeLadderEventManager::GrantTier(std::size_t tierIndex) {
    for (const std::string& name : PrizeLadderEventManager::Tiers()[tierIndex].prizeNames) {
        if (name == PrizeLadderEventManager::unlimitedTriesForOneHourRewardName)
            GameManager::IncUnlimitedLivesTimer(60);
        else
            GameManager::GetRewardDataManager().ClaimPrize(name, 1);
    }
    WebManager::LogPlayerMiscStats("prizeladdereventredeem", "tier" + std::to_string(tierIndex));
}

const std::vector<PrizeLadderEventManager::Tier>& PrizeLadderEventManager::Tiers() {
    static const std::vector<Tier> tiers{
        {2, {"shuffle", "hzap", "extralife"}},
        {6, {"swap", "vzap", "dzap", "extralife"}},
        {11, {"itemzap", "azap", "hvzap", "szap", "extralife"}},
        {17, {"bonusmoves5", "bonusmoves5", "bonusmoves5", unlimitedTriesForOneHourRewardName}},
    };
    return tiers;
}

PrizeLadderEventManager::PrizeLadderEventManager()
    : PrizeEventManager("PrizeLadderEventManager", LoadPrizeLadderEventSpecListFromResources(), "prizeladder",
                        totalRewardCount) {}

void PrizeLadderEventManager::LoadData() {
    prizeLadderData = {};
    ReadStoredData(prizeLadderData);
    // StepsLeft subtracts this from 18 in unsigned numbers, so a larger value would wrap.
    if (prizeLadderData.redeemedCount > totalRewardCount) {
        Log("PrizeLadderEventManager.UpdateOfficialTimestamp found invalid redeemedCount {}",
            prizeLadderData.redeemedCount);
        prizeLadderData.redeemedCount = totalRewardCount;
    }
}

// Takes the new total, not the climbs to add: from 4 with 3 waiting the caller passes 7, which
// leaves 11. A value of 20 is cut to 18 and ends the event.
void PrizeLadderEventManager::UpdateRedeemedCount(unsigned newRedeemedCount) {
    if (!RequireActive("IncRedeemedCount"))
        return;
    if (newRedeemedCount <= prizeLadderData.redeemedCount) {
        Log("PrizeLadderEventManager.IncRedeemedCount called with new value <= current value, ignored");
        return;
    }
    if (prizeLadderData.redeemedCount >= totalRewardCount) {
        Log("PrizeLadderEventManager.IncRedeemedCount called when limit reached, ignored");
        return;
    }
    if (newRedeemedCount > totalRewardCount) {
        Log("PrizeLadderEventManager.IncRedeemedCount called with new value too high, pinning at max");
        newRedeemedCount = totalRewardCount;
    }
    prizeLadderData.availableCount = 0;
    prizeLadderData.redeemedCount = newRedeemedCount;
    FinishRedeeming();
}

} // namespace flonk
