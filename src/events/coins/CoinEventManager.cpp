/*
 * Answers for the coins and the look of the running event, and trades coins for prizes. The counts
 * live with the player's data; the methods here that read or change them go through RequireActive,
 * which checks that an event is active. The look falls back to a default when no event is active
 * or pending.
 */
#include "events/coins/CoinEventManager.h"

#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {
namespace {

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

} // namespace

void CoinEventSpec::Fields(FieldVisitor& field) {
    EventSpec::Fields(field);
    field("logoGradientStart", logoGradientStart);
    field("logoGradientEnd", logoGradientEnd);
    field("sprite", sprite);
    field("bgSprite", bgSprite);
    field("smallSprite", smallSprite);
    field("smallBgSprite", smallBgSprite);
    field("levelButtonSpriteColor", levelButtonSpriteColor);
    field("levelButtonBgSpriteColor", levelButtonBgSpriteColor);
    // The stored names count from 1, the array from 0.
    field("reward1Color", rewardColors[0]);
    field("reward2Color", rewardColors[1]);
    field("reward3Color", rewardColors[2]);
    field("reward4Color", rewardColors[3]);
}

CoinEventManager::CoinEventManager(std::string logName, EventSpecList specList)
    : LevelEventManager(std::move(logName), "fest", std::move(specList)) {}

const CoinEventSpec& CoinEventManager::GetLook() const {
    static const CoinEventSpec noLook;
    // The cast rests on the constructor's rule that the specs are CoinEventSpecs.
    return IsEventActiveOrPending() ? static_cast<const CoinEventSpec&>(*ActiveOrPendingSpec()) : noLook;
}

std::optional<Gradient> CoinEventManager::GetLogoGradient() const {
    return Gradient{GetLook().logoGradientStart, GetLook().logoGradientEnd};
}

bool CoinEventManager::CoversSource(const std::string& dataSource) const {
    // A pending event has a look already but covers no levels yet.
    return IsEventActive() && dataSource == levelSources::mainChapters;
}

unsigned CoinEventManager::GetFestCoinCount() const {
    return RequireActive("GetFestCoinCount") ? Player().GetFestCoinCount(ActiveName()) : 0;
}

unsigned CoinEventManager::GetLevelFestCoinCount(const std::string& levelId) const {
    return RequireActive("GetLevelFestCoinCount") ? Player().GetLevelFestCoinCount(levelId) : 0;
}

unsigned CoinEventManager::GetLevelFestCoinMaxCount(const LevelData* level) const {
    // RequireActive stands first, so a missing event is logged even when level is null; a null
    // level counts as 0.
    return RequireActive("GetLevelFestCoinMaxCount") && level ? CoinsForMoves(level->initMoveCount) : 0;
}

void CoinEventManager::IncLevelFestCoinCount(const std::string& levelId, unsigned delta) {
    if (RequireActive("IncFestCoinCount"))
        Player().IncLevelFestCoinCount(ActiveName(), levelId, delta);
}

void CoinEventManager::DecFestCoinCount(unsigned delta) {
    if (RequireActive("DecFestCoinCount"))
        Player().DecFestCoinCount(ActiveName(), delta);
}

bool CoinEventManager::Redeem(unsigned cost, const std::vector<std::string>& prizeNames) {
    // Without an active event the count is 0, so a cost above 0 is refused. With 30 coins a cost
    // of 30 still passes.
    if (GetFestCoinCount() < cost)
        return false;
    Player().SaveTogether([&] {
        DecFestCoinCount(cost);
        // A name that stands twice in the list is granted twice.
        for (const std::string& prizeName : prizeNames)
            GameManager::GetRewardDataManager().ClaimPrize(prizeName, 1);
    });
    return true;
}

} // namespace flonk
