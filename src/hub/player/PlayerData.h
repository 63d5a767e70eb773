/*
 * Holds what is remembered about one player: lives and their timers, running totals, and six lists
 * of statistics. The second template argument of a list names the member that serves as its key.
 * Changes made through the methods stay in memory until the record is written.
 */
#pragma once

#include <string>

#include "foundation/utils/KeyedList.h"
#include "hub/player/StatSpecs.h"

namespace flonk {

struct LevelTrySpec;

// The player's save record. Nothing here saves: changes go through PlayerDataManager, which does.
struct PlayerData {
    unsigned lives = 0;
    // Empty while no life is growing back.
    std::string regenLivesStartTimestamp;
    // Empty when no unlimited time is running.
    std::string unlimitedLivesEndTimestamp;
    unsigned score = 0; // the best scores of all levels, added up
    unsigned levelTryCount = 0;
    unsigned levelVictoryCount = 0;
    unsigned levelDefeatCount = 0;
    unsigned totalPowerupCount = 0;
    unsigned totalPurchaseCount = 0;
    unsigned totalPurchaseValue = 0;
    unsigned totalTimePlayed = 0; // seconds
    // Compared with the current player's id on loading; a record with another id is not used.
    std::string playerId;
    KeyedList<LevelStatSpec, &LevelStatSpec::levelId> levelStatSpecs;
    KeyedList<PowerupStatSpec, &PowerupStatSpec::powerupName> powerupStatSpecs;
    KeyedList<UnlockableStatSpec, &UnlockableStatSpec::Key> unlockableStatSpecs;
    KeyedList<RewardStatSpec, &RewardStatSpec::rewardName> rewardStatSpecs;
    // A general store of named texts. Numbers go in as digits, so daily reward, token, event coin
    // and unlock values need no fields of their own.
    KeyedList<UsageStatSpec, &UsageStatSpec::usageStatName> usageStatSpecs;
    // Coins by level. The event's own total is a usage stat under the event's name.
    KeyedList<FestStatSpec, &FestStatSpec::levelId> festStatSpecs;

    // Nothing needs tidying before the record is written; the save manager asks all the same.
    void PreSave() {}

    static std::string GetUnlockableStatSpecKey(const std::string& flavor, const std::string& name);
    LevelStatSpec GetLevelStatSpec(const std::string& dataSource, const std::string& levelId) const;
    void LogLevelTry(const LevelTrySpec& levelTry, bool isVersusLevel);

    unsigned GetPowerupCount(const std::string& powerupName) const;
    void IncPowerupCount(const std::string& powerupName, unsigned delta);
    void DecPowerupCount(const std::string& powerupName, unsigned delta);

    bool IsUnlockableComplete(const std::string& flavor, const std::string& name) const;
    void SetUnlockableIsComplete(const std::string& flavor, const std::string& name);

    RewardStatSpec GetRewardStatSpec(const std::string& rewardName) const;
    void SetRewardStatSpec(const RewardStatSpec& reward);

    std::string GetUsageStat(const std::string& usageStatName) const;
    void SetUsageStat(const std::string& usageStatName, const std::string& usageStatValue);

    unsigned GetLevelFestCoinCount(const std::string& levelId) const;
    void IncLevelFestCoinCount(const std::string& levelId, unsigned delta);
    void ClearAllLevelFestCoinCounts();

    void Fields(FieldVisitor& field);
};

} // namespace flonk
