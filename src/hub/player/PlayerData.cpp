/*
 * Holds the player's progress: running totals, and lists of records looked up by key. LogLevelTry
 * is where a finished try enters; it updates the level's own record first and then derives the
 * totals from the try and from the change in that record. Plain getters answer for a missing
 * record with a blank or zero and add nothing, while the methods that count up create the record
 * on first use. Fields passes the whole state to a visitor.
 */
#include "hub/player/PlayerData.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"
#include "foundation/utils/Utils.h"
#include "hub/player/LevelTrySpec.h"

namespace flonk {

namespace {

// From the worst to the best; anything else ranks below them all.
int VersusRank(const std::string& result) {
    // The rank is the place in this list plus one: "defeat" gives 2 and "victory3" gives 6, while
    // an empty standing gives 0 and so loses even to "abort".
    constexpr std::array results{"abort", "defeat", "victory", "victory1", "victory2", "victory3"};
    const auto found = std::ranges::find(results, result);
    return found == results.end() ? 0 : static_cast<int>(found - results.begin()) + 1;
}

// Adds one try to a level's record. The flags add 0 or 1; completion, once set, stays set, and the
// score keeps the best so far. IsVictory also takes in "victory1" to "victory3", whereas defeats
// and aborts must match exactly.
void CountTry(LevelStatSpec& stats, const LevelTrySpec& levelTry) {
    stats.isComplete |= levelTry.IsVictory();
    stats.score = std::max(stats.score, levelTry.score);
    ++stats.tryCount;
    stats.victoryCount += levelTry.IsVictory();
    stats.defeatCount += levelTry.result == "defeat";
    stats.abortCount += levelTry.result == "abort";
    stats.powerupCount += levelTry.powerupCount;
    stats.purchaseCount += levelTry.purchaseCount;
    stats.purchaseValue += levelTry.purchaseValue;
    stats.totalTime += levelTry.totalTime;
    stats.lastTryTimestamp = Utils::GetLocalTimestamp();
}

} // namespace

LevelStatSpec PlayerData::GetLevelStatSpec(const std::string& dataSource, const std::string& levelId) const {
    // Found by the id alone; the source serves just to fill in the blank record.
    const auto stats = levelStatSpecs.Get(levelId);
    return stats ? *stats : LevelStatSpec{dataSource, levelId};
}

void PlayerData::LogLevelTry(const LevelTrySpec& levelTry, bool isVersusLevel) {
    LevelStatSpec& stats = levelStatSpecs.FindOrAdd({levelTry.dataSourceName, levelTry.levelId});
    // The standing and the best score are copied before CountTry changes the record, since both
    // are compared with the new values below.
    const std::string oldStanding = stats.Standing();
    const unsigned oldBestScore = stats.score;
    CountTry(stats, levelTry);
    // Against the zapbot the better result stays, and a tie keeps the old one: after "victory2"
    // (rank 5), a "victory1" (rank 4) changes nothing. On other levels a "victory" is final, and
    // until then the standing follows the counts, which now include this try.
    if (isVersusLevel)
        stats.result = VersusRank(levelTry.result) > VersusRank(oldStanding) ? levelTry.result : oldStanding;
    else
        stats.result = oldStanding == "victory" ? oldStanding : stats.StandingByCounts();

    // The total grows only by the gain in the level's best. From a best of 500, a try of 700 adds
    // 200 and a try of 300 adds 0; the difference cannot go below zero because CountTry never
    // lowers the best.
    score += stats.score - oldBestScore;
    // An abort counts here but as neither victory nor defeat, so the two counts below need not add
    // up to this one.
    ++levelTryCount;
    levelVictoryCount += levelTry.IsVictory();
    levelDefeatCount += levelTry.result == "defeat";
    totalPowerupCount += levelTry.powerupCount;
    totalPurchaseCount += levelTry.purchaseCount;
    totalPurchaseValue += levelTry.purchaseValue;
    totalTimePlayed += levelTry.totalTime;
}

unsigned PlayerData::GetPowerupCount(const std::string& powerupName) const {
    const auto stock = powerupStatSpecs.Get(powerupName);
    return stock ? stock->powerupCount : 0;
}

void PlayerData::IncPowerupCount(const std::string& powerupName, unsigned delta) {
    powerupStatSpecs.FindOrAdd({powerupName}).powerupCount += delta;
}

void PlayerData::DecPowerupCount(const std::string& powerupName, unsigned delta) {
    // Checked first, so that FindOrAdd below finds a record and never makes one for an unknown
    // name.
    if (!powerupStatSpecs.Get(powerupName)) {
        Log("PlayerData.DecPowerupCount tried to access nonexistent powerup, ignoring");
        return;
    }
    PowerupStatSpec& stock = powerupStatSpecs.FindOrAdd({powerupName});
    if (delta > stock.powerupCount)
        Log("PlayerData.DecPowerupCount tried to go negative, pinning at zero");
    // The count is unsigned and would wrap below zero: with 2 in stock and a delta of 5, only 2
    // are taken.
    stock.powerupCount -= std::min(delta, stock.powerupCount);
    stock.totalUsed += delta;
}

// Goes through the record's own Key, so that look-ups and stored records cannot disagree on how
// the two names are joined.
std::string PlayerData::GetUnlockableStatSpecKey(const std::string& flavor, const std::string& name) {
    return UnlockableStatSpec{flavor, name}.Key();
}

bool PlayerData::IsUnlockableComplete(const std::string& flavor, const std::string& name) const {
    const auto flag = unlockableStatSpecs.Get(GetUnlockableStatSpecKey(flavor, name));
    // The timestamp is the flag: a record without one still counts as locked.
    return flag && !flag->unlockTimestamp.empty();
}

void PlayerData::SetUnlockableIsComplete(const std::string& flavor, const std::string& name) {
    unlockableStatSpecs.Set({flavor, name, Utils::GetLocalTimestamp()});
}

RewardStatSpec PlayerData::GetRewardStatSpec(const std::string& rewardName) const {
    const auto reward = rewardStatSpecs.Get(rewardName);
    // A reward with no record comes back with just its name set, and is not stored until
    // SetRewardStatSpec is called.
    return reward ? *reward : RewardStatSpec{rewardName};
}

void PlayerData::SetRewardStatSpec(const RewardStatSpec& reward) {
    rewardStatSpecs.Set(reward);
}

std::string PlayerData::GetUsageStat(const std::string& usageStatName) const {
    const auto usage = usageStatSpecs.Get(usageStatName);
    // A missing stat and one stored as empty look the same to the caller.
    return usage ? usage->usageStatValue : "";
}

void PlayerData::SetUsageStat(const std::string& usageStatName, const std::string& usageStatValue) {
    usageStatSpecs.Set({usageStatName, usageStatValue});
}

unsigned PlayerData::GetLevelFestCoinCount(const std::string& levelId) const {
    const auto coins = festStatSpecs.Get(levelId);
    return coins ? coins->festCoinCount : 0;
}

void PlayerData::IncLevelFestCoinCount(const std::string& levelId, unsigned delta) {
    festStatSpecs.FindOrAdd({levelId}).festCoinCount += delta;
}

void PlayerData::ClearAllLevelFestCoinCounts() {
    // Replaces the whole list, so each level reads as 0 again until its next increase.
    festStatSpecs = {};
}

// The quoted names are the keys that the visitor gets, so changing one changes the data's format
// even if the member keeps its name.
void PlayerData::Fields(FieldVisitor& field) {
    field("lives", lives);
    field("regenLivesStartTimestamp", regenLivesStartTimestamp);
    field("unlimitedLivesEndTimestamp", unlimitedLivesEndTimestamp);
    field("score", score);
    field("levelTryCount", levelTryCount);
    field("levelVictoryCount", levelVictoryCount);
    field("levelDefeatCount", levelDefeatCount);
    field("totalPowerupCount", totalPowerupCount);
    field("totalPurchaseCount", totalPurchaseCount);
    field("totalPurchaseValue", totalPurchaseValue);
    field("totalTimePlayed", totalTimePlayed);
    field("playerId", playerId);
    field("levelStatSpecs", levelStatSpecs);
    field("powerupStatSpecs", powerupStatSpecs);
    field("unlockableStatSpecs", unlockableStatSpecs);
    field("rewardStatSpecs", rewardStatSpecs);
    field("usageStatSpecs", usageStatSpecs);
    field("festStatSpecs", festStatSpecs);
}

} // namespace flonk
