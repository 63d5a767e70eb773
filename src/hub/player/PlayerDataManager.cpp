/*
 * Loads the player's record, answers questions about it, changes it and writes it back. Changes
 * are made in playerData first and reach the file through SavePlayerData, which does nothing while
 * SaveTogether holds saving back. Tokens, event coins, daily reward data and prize event data
 * share the usage stats, a store of named texts; GetUsageNumber reads such a text as a number, and
 * IncUsageCount and DecUsageCount keep it between 0 and 9999. A save writes the whole record, so
 * an operation with two changes makes the first in memory and lets the second one save both.
 */
#include "hub/player/PlayerDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Config.h"
#include "foundation/SavedFile.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

// These names are keys in the saved record, so a renamed one no longer finds its stored value.
// Event and prize event names are keys in the same store and must not clash with them.
constexpr char statNameDailyRewardSeq[] = "dailyrewardseq";
constexpr char statNameDailyRewardTimestamp[] = "dailyrewardtimestamp";
constexpr char statNameArcadeTokenCount[] = "arcadetokencount";

// Loading, saving, deleting and moving aside all get their file here, so they agree on its name
// and pass.
SavedFile SaveFile() {
    return {"tdypudkeqcd", Config::Get().playerDataPass};
}

} // namespace

PlayerDataManager::PlayerDataManager() {
    Init();
}

void PlayerDataManager::Init() {
    playerData = LoadPlayerData();
    // Needs the loaded record, since it turns the stored timestamps into running timers.
    Combobulate();
}

PlayerData PlayerDataManager::LoadPlayerData() {
    if (auto stored = SaveFile().Load<PlayerData>("PlayerDataManager.LoadPlayerData")) {
        // A record that belongs to another player id is moved aside, and the player starts afresh.
        if (stored->playerId == GameManager::GetPlayerId())
            return std::move(*stored);
        Log("***PlayerDataManager.LoadPlayerData playerId mismatch, resetting");
        SaveFile().MoveAside();
    }
    // Fields not named here keep their defaults. Lives start full, so no regeneration interval is
    // needed. The new record is not written until the next save.
    return {.lives = maxRegenLives, .playerId = GameManager::GetPlayerId()};
}

// Saves come in the middle of moves and victories, which would hang if a full disk broke them off.
void PlayerDataManager::SaveTogether(const std::function<void()>& changes) {
    // Remembering the old value lets calls nest: an inner call puts back true, so its own save is
    // skipped and the outermost call writes once.
    const bool wasHeld = std::exchange(isSavingHeld, true);
    try {
        changes();
    } catch (...) {
        // Without this, a throw would leave saving held for good and later saves would silently do
        // nothing. The throw also skips the write below.
        isSavingHeld = wasHeld;
        throw;
    }
    isSavingHeld = wasHeld;
    SavePlayerData();
}

void PlayerDataManager::SavePlayerData() {
    if (isSavingHeld)
        return;
    playerData.PreSave();
    SaveFile().Save(playerData);
}

void PlayerDataManager::ResetAll() {
    SaveFile().Delete();
    Init();
}

unsigned PlayerDataManager::GetPowerupCount(const std::string& powerupName) const {
    return playerData.GetPowerupCount(powerupName);
}

void PlayerDataManager::IncPowerupCount(const std::string& powerupName, unsigned delta) {
    playerData.IncPowerupCount(powerupName, delta);
    SavePlayerData();
}

void PlayerDataManager::DecPowerupCount(const std::string& powerupName, unsigned delta) {
    playerData.DecPowerupCount(powerupName, delta);
    SavePlayerData();
}

bool PlayerDataManager::IsUnlockableComplete(const std::string& flavor, const std::string& name) const {
    return playerData.IsUnlockableComplete(flavor, name);
}

void PlayerDataManager::SetUnlockableIsComplete(const std::string& flavor, const std::string& name) {
    playerData.SetUnlockableIsComplete(flavor, name);
    SavePlayerData();
}

RewardStatSpec PlayerDataManager::GetRewardProgress(const std::string& rewardName) const {
    return playerData.GetRewardStatSpec(rewardName);
}

// Ignores a reward that is already complete, and a count equal to the stored one; the completion
// flag is therefore stored only along with a changed count. With deferredSave the change waits in
// memory for the next save.
void PlayerDataManager::SetRewardProgress(const std::string& rewardName, unsigned rewardProgressCount,
                                          bool rewardIsComplete, bool deferredSave) {
    const RewardStatSpec stored = GetRewardProgress(rewardName);
    if (stored.rewardComplete || stored.rewardProgressCount == rewardProgressCount)
        return;
    playerData.SetRewardStatSpec({rewardName, rewardProgressCount, rewardIsComplete});
    if (!deferredSave)
        SavePlayerData();
}

void PlayerDataManager::SetRewardClaimTimestamp(const std::string& rewardName) {
    RewardStatSpec reward = GetRewardProgress(rewardName);
    // The first claim keeps its timestamp: a second call returns here without a save, as does a
    // claim on an unfinished reward.
    if (!reward.rewardComplete || !reward.rewardClaimTimestamp.empty())
        return;
    reward.rewardClaimTimestamp = Utils::GetLocalTimestamp();
    playerData.SetRewardStatSpec(reward);
    SavePlayerData();
}

unsigned PlayerDataManager::GetClaimedRewardCount() const {
    const auto isClaimed = [](const RewardStatSpec& reward) { return !reward.rewardClaimTimestamp.empty(); };
    return static_cast<unsigned>(std::ranges::count_if(playerData.rewardStatSpecs, isClaimed));
}

std::string PlayerDataManager::GetDailyRewardTimestamp() const {
    return playerData.GetUsageStat(statNameDailyRewardTimestamp);
}

unsigned PlayerDataManager::GetDailyRewardSeq() const {
    return GetUsageNumber(statNameDailyRewardSeq, 0);
}

void PlayerDataManager::UpdateDailyRewardSeqAndTimestamp(unsigned newSeq, const std::string& newTimestamp) {
    // Not saved by itself; the next line writes the sequence number and the timestamp together.
    playerData.SetUsageStat(statNameDailyRewardSeq, std::to_string(newSeq));
    SaveUsageStat(statNameDailyRewardTimestamp, newTimestamp);
}

unsigned PlayerDataManager::GetArcadeTokenCount() const {
    return GetUsageNumber(statNameArcadeTokenCount, 0);
}

void PlayerDataManager::IncArcadeTokenCount(unsigned delta) {
    IncUsageCount(statNameArcadeTokenCount, delta, "IncArcadeTokenCount");
}

void PlayerDataManager::DecArcadeTokenCount(unsigned delta) {
    DecUsageCount(statNameArcadeTokenCount, delta, "DecArcadeTokenCount");
}

std::string PlayerDataManager::GetFestCoinCountString(const std::string& festName) const {
    return playerData.GetUsageStat(festName);
}

unsigned PlayerDataManager::GetFestCoinCount(const std::string& festName) const {
    return GetUsageNumber(festName, 0);
}

unsigned PlayerDataManager::GetLevelFestCoinCount(const std::string& levelId) const {
    return playerData.GetLevelFestCoinCount(levelId);
}

// The level's count changes in memory, and the save inside IncUsageCount writes it along with the
// event total. The level gets the full delta even when the total is pinned at 9999.
void PlayerDataManager::IncLevelFestCoinCount(const std::string& festName, const std::string& levelId, unsigned delta) {
    playerData.IncLevelFestCoinCount(levelId, delta);
    IncUsageCount(festName, delta, "IncFestCoinCount");
}

void PlayerDataManager::DecFestCoinCount(const std::string& festName, unsigned delta) {
    DecUsageCount(festName, delta, "DecFestCoinCount");
}

void PlayerDataManager::ClearAllLevelFestCoinCounts(const std::string& festName) {
    playerData.ClearAllLevelFestCoinCounts();
    // Writes "0" instead of an empty text, because an empty one means that the event has not
    // started.
    SaveUsageStat(festName, "0");
}

std::string PlayerDataManager::GetPrizeEventDataString(const std::string& prizeEventName) const {
    return playerData.GetUsageStat(prizeEventName);
}

void PlayerDataManager::SetPrizeEventDataString(const std::string& prizeEventName, const std::string& prizeEventData) {
    SaveUsageStat(prizeEventName, prizeEventData);
}

bool PlayerDataManager::isOGPlayerId(const std::string& playerId) {
    // The empty check keeps a missing player id from matching a missing setting.
    return !playerId.empty() && playerId == Config::Get().ogPlayerId;
}

// Only a text of one to four digits counts as a number.
unsigned PlayerDataManager::GetUsageNumber(const std::string& name, unsigned fallback) const {
    const std::string text = playerData.GetUsageStat(name);
    // An empty text, "12345", "-5" and "1.5" all give the fallback, while "0012" reads as 12. Four
    // digits at most also keep std::stoi from overflowing or throwing.
    const bool isNumber = !text.empty() && text.size() <= 4 && text.find_first_not_of("0123456789") == text.npos;
    return isNumber ? static_cast<unsigned>(std::stoi(text)) : fallback;
}

void PlayerDataManager::SaveUsageStat(const std::string& name, const std::string& value) {
    playerData.SetUsageStat(name, value);
    SavePlayerData();
}

void PlayerDataManager::IncUsageCount(const std::string& name, unsigned delta, const char* operation) {
    const unsigned count = GetUsageNumber(name, 0);
    // Cannot wrap, as GetUsageNumber gives at most 9999 here. Comparing delta with the room, not
    // adding first, keeps a huge delta from wrapping: 9990 plus 15 has room for 9 and ends at
    // 9999.
    const unsigned room = maxUsageNumber - count;
    if (delta > room)
        Log("***PlayerDataManager.{} tried to go to five digits, pinning at 9999", operation);
    SaveUsageStat(name, std::to_string(count + std::min(delta, room)));
}

void PlayerDataManager::DecUsageCount(const std::string& name, unsigned delta, const char* operation) {
    const unsigned count = GetUsageNumber(name, 0);
    if (delta > count)
        Log("***PlayerDataManager.{} tried to go negative, pinning at zero", operation);
    // Taking 5 from 3 removes 3 and stores "0". An unsigned subtraction below zero would wrap to a
    // ten-digit number, which GetUsageNumber would then refuse to read.
    SaveUsageStat(name, std::to_string(count - std::min(delta, count)));
}

} // namespace flonk
