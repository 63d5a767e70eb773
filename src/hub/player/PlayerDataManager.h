#pragma once

#include <functional>
#include <optional>
#include <string>

#include "hub/player/LevelTrySpec.h"
#include "hub/player/PlayerData.h"

namespace flonk {

struct RestoreProgressSpec;

// Owns the save record and its rules, and writes the file at every change. It tells no listeners: where the hub has
// an operation of the same name, call that one.
class PlayerDataManager {
public:
    static constexpr unsigned maxLives = 99;
    static constexpr unsigned maxRegenLives = 5;

    // Loads the record, and settles the life timers for the time that the game was closed.
    PlayerDataManager();

    PlayerData& GetPlayerData() { return playerData; }
    void ResetAll();

    // A write that fails is logged and play goes on: the old file stays, and the next save makes up for it.
    void SavePlayerData();

    // Writes the file once, after all these changes: a prize and its price reach the disk together or not at all.
    void SaveTogether(const std::function<void()>& changes);

    // Lives. The remaining times read "m:ss", and are empty when nothing is counting down.
    unsigned GetLives() const { return playerData.lives; }
    void IncLives(unsigned delta, bool suppressSave = false);
    void DecLives(unsigned delta);
    void UpdateRegenLivesTimer();
    std::string GetRegenLivesRemTime();
    bool IsUnlimitedLivesEnabled() const;
    void IncUnlimitedLivesTimer(float deltaMinutes);
    std::string GetUnlimitedLivesRemTime();

    // The wait between two spins of the prize wheel, which is forgotten when the game closes.
    std::string GetCooldownRemTime() const;
    void ResetCooldownTimer(float deltaMinutes);

    unsigned GetPowerupCount(const std::string& powerupName) const;
    void IncPowerupCount(const std::string& powerupName, unsigned delta);
    void DecPowerupCount(const std::string& powerupName, unsigned delta);

    bool IsUnlockableComplete(const std::string& flavor, const std::string& name) const;
    void SetUnlockableIsComplete(const std::string& flavor, const std::string& name);

    // Challenge rewards. Progress stops once a reward is complete, and only a complete one can be claimed.
    RewardStatSpec GetRewardProgress(const std::string& rewardName) const;
    void SetRewardProgress(const std::string& rewardName, unsigned rewardProgressCount, bool rewardIsComplete,
                           bool deferredSave);
    void SetRewardClaimTimestamp(const std::string& rewardName);
    unsigned GetClaimedRewardCount() const;

    std::string GetDailyRewardTimestamp() const;
    unsigned GetDailyRewardSeq() const;
    void UpdateDailyRewardSeqAndTimestamp(unsigned newSeq, const std::string& newTimestamp);

    // Tokens and an event's coins stay between 0 and 9999.
    unsigned GetArcadeTokenCount() const;
    void IncArcadeTokenCount(unsigned delta);
    void DecArcadeTokenCount(unsigned delta);

    std::string GetFestCoinCountString(const std::string& festName) const; // empty until the event has started
    unsigned GetFestCoinCount(const std::string& festName) const;
    unsigned GetLevelFestCoinCount(const std::string& levelId) const;
    void IncLevelFestCoinCount(const std::string& festName, const std::string& levelId, unsigned delta);
    void DecFestCoinCount(const std::string& festName, unsigned delta);
    void ClearAllLevelFestCoinCounts(const std::string& festName);

    std::string GetPrizeEventDataString(const std::string& prizeEventName) const;
    void SetPrizeEventDataString(const std::string& prizeEventName, const std::string& prizeEventData);

    // How far the player has come in a level source, and what has been announced or given there.
    unsigned GetMaxUnlockedChapter(const std::string& dataSource) const;
    void SetMaxUnlockedChapter(const std::string& dataSource, unsigned chapterNumber);
    unsigned GetMaxUnlockedLevelNumber(const std::string& dataSource) const;
    unsigned GetUnlockedFeaturePackLevelNumber(const std::string& dataSource) const;
    void SetUnlockedFeaturePackLevelNumber(const std::string& dataSource, unsigned levelNumber);
    unsigned GetUnlockedTipPackLevelNumber(const std::string& dataSource) const;
    void SetUnlockedTipPackLevelNumber(const std::string& dataSource, unsigned levelNumber);
    std::string GetLevelSuiteCompletionRewardTimestamp(const std::string& dataSource) const;
    void SetLevelSuiteCompletionRewardTimestamp(const std::string& dataSource, const std::string& timestamp);
    std::string GetFanfareRewardNames(const std::string& dataSource) const;
    void SetFanfareRewardNames(const std::string& dataSource, const std::string& fanfareRewardNames);

    // Tries. A count stops once it reaches its limit; 0 is no limit.
    void LogLevelTry(const LevelTrySpec& levelTrySpec);
    LevelCompletionSpec GetLevelCompletionSpec(const std::string& dataSource, const std::string& levelId) const;
    unsigned GetLevelWinCount(const std::string& dataSource, unsigned limit) const;
    unsigned GetTotalScore(const std::string& dataSource, unsigned limit) const;
    bool AnyRecentNonMainLevelTries(int deltaDays) const;
    bool AnyRecentZapbotSkillLevelVictories(int deltaDays) const;
    bool AnyRecentZapbot2Victories(int deltaDays) const;

    // False when the offer is empty or has been taken before.
    bool RestoreProgress(const RestoreProgressSpec& restore);

    // The one creator whose name is highlighted on shared levels.
    static bool isOGPlayerId(const std::string& playerId);

private:
    static constexpr unsigned maxUsageNumber = 9999;

    void Init();
    static PlayerData LoadPlayerData();
    void Combobulate();
    void SettleRegeneration();
    void SettleUnlimitedLives();
    unsigned TakeRegeneratedLives(double elapsedSeconds);
    void StartRegenInterval(double secondsAgo);
    void StopRegenInterval();

    void UpdateMaxUnlockedLevelNumber(const LevelTrySpec& levelTrySpec);
    void UpdateAllRewardProgress();
    void RaiseMaxUnlockedLevelNumber(const std::string& dataSource, unsigned levelNumber);

    static std::string GetDataSourceUsageStatName(const std::string& dataSource, const char* baseName);
    unsigned GetUsageNumber(const std::string& name, unsigned fallback) const;
    void SaveUsageStat(const std::string& name, const std::string& value);
    void IncUsageCount(const std::string& name, unsigned delta, const char* operation);
    void DecUsageCount(const std::string& name, unsigned delta, const char* operation);

    PlayerData playerData;
    bool isSavingHeld = false;

    // The record's timers again, on the real-time clock, which setting the date does not move.
    std::optional<double> regenLivesStartTime;
    double unlimitedLivesEndTime = 0;
    double cooldownEndTime = 0;
};

} // namespace flonk
