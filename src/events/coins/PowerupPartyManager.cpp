/*
 * Works out which powerup a level pays from one number, the count collected so far in the active
 * party. The getters read the current entry of the cycle from it, and SetLevelRewardCollected
 * grants that entry and raises the count, which moves the cycle on. A level has paid once its own
 * count is above zero. The counts live in the PlayerDataManager, so nothing is kept here.
 */
#include "events/coins/PowerupPartyManager.h"

#include "engine/base/Log.h"
#include "events/RewardDataManager.h"
#include "events/coins/CoinEventManager.h"
#include "events/schedule/TimedEvents.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"
#include "server/WebManager.h"

namespace flonk {
namespace {

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

} // namespace

PowerupPartyManager::PowerupPartyManager()
    : LevelEventManager("PowerupPartyManager", "powerupparty", LoadPowerupPartySpecListFromResources()) {}

void PowerupPartyManager::InitActivePowerupParty() {
    if (!IsPowerupPartyActive())
        return Log("PowerupPartyManager.InitActivePowerupParty called when no powerupparty active");
    InitActiveEvent();
}

Color PowerupPartyManager::GetLogoGradientStart() const {
    return IsPowerupPartyActiveOrPending() ? logoGradientStartColor : CoinEventSpec::gray;
}

Color PowerupPartyManager::GetLogoGradientEnd() const {
    return IsPowerupPartyActiveOrPending() ? logoGradientEndColor : CoinEventSpec::gray;
}

std::optional<Gradient> PowerupPartyManager::GetLogoGradient() const {
    return Gradient{GetLogoGradientStart(), GetLogoGradientEnd()};
}

// Only an active party counts here; a pending one covers no source.
bool PowerupPartyManager::CoversSource(const std::string& dataSource) const {
    return IsPowerupPartyActive() &&
           (dataSource == levelSources::mainChapters || TimedEvents::IsFeaturedChapter(dataSource));
}

std::string PowerupPartyManager::GetRewardPowerupName(unsigned index) {
    if (index < GetRewardPowerupCount())
        return rewardSpecs[index].rewardName;
    Log("PowerupPartyManager.GetRewardPowerupName called with invalid index");
    return "";
}

unsigned PowerupPartyManager::GetRewardBoltCount(unsigned index) {
    if (index < GetRewardPowerupCount())
        return rewardSpecs[index].boltCount;
    Log("PowerupPartyManager.GetRewardPowerupBoltCount called with invalid index");
    return 0;
}

unsigned PowerupPartyManager::GetTotalCollectedPowerupCount() const {
    return RequireActive("GetTotalCollectedPowerupCount") ? Player().GetFestCoinCount(ActiveName()) : 0;
}

// The count wraps round the table: after 13 powerups, 13 % 10 is 3, which gives shuffle for 3
// bolts. Without an active party the count is 0, so callers check first rather than get the first
// entry.
const PowerupPartyRewardSpec& PowerupPartyManager::CurrentReward() const {
    return rewardSpecs[GetTotalCollectedPowerupCount() % std::size(rewardSpecs)];
}

std::string PowerupPartyManager::GetLevelRewardPowerupName() const {
    return RequireActive("GetLevelRewardPowerupName") ? CurrentReward().rewardName : "";
}

unsigned PowerupPartyManager::GetLevelRewardBoltCount() const {
    return RequireActive("GetLevelRewardBoltCount") ? CurrentReward().boltCount : 0;
}

bool PowerupPartyManager::IsLevelRewardAvailable(const std::string& levelId) const {
    return RequireActive("IsLevelRewardAvailable") && Player().GetLevelFestCoinCount(levelId) == 0;
}

void PowerupPartyManager::SetLevelRewardCollected(const std::string& levelId) {
    if (!RequireActive("SetLevelRewardCollected"))
        return;
    // Read before the count goes up, as the name follows from it. With nothing collected yet this
    // is itemzap; after the increment the same call would say hzap, and the wrong prize would be
    // logged.
    const std::string prizeName = GetLevelRewardPowerupName();
    Player().SaveTogether([&] {
        GameManager::GetRewardDataManager().ClaimPrize(prizeName, 1);
        Player().IncLevelFestCoinCount(ActiveName(), levelId, 1);
    });
    WebManager::LogPlayerMiscStats("poweruppartyreward", prizeName);
}

} // namespace flonk
