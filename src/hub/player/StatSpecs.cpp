/*
 * Lists the stored fields of each save-record entry for a visitor, derives a level's standing from
 * its counts where no result was kept, and builds the key of an unlockable.
 */
#include "hub/player/StatSpecs.h"

#include "engine/data/Json.h"

namespace flonk {

std::string LevelStatSpec::StandingByCounts() const {
    // A win outranks any loss: a completed level with 3 defeats is still "victory".
    if (isComplete)
        return "victory";
    // Defeats outrank aborts whatever their numbers, so 1 defeat and 5 aborts give "defeat".
    if (defeatCount > 0)
        return "defeat";
    return abortCount > 0 ? "abort" : "";
}

std::string UnlockableStatSpec::Key() const {
    // The key is derived and not stored as a field. A StatList indexes entries by Key(), so
    // changing either name of an entry already listed would leave it filed under the old key.
    return unlockableFlavor + "." + unlockableName;
}

void LevelStatSpec::Fields(FieldVisitor& field) {
    field("dataSourceName", dataSourceName);
    field("levelId", levelId);
    field("isComplete", isComplete);
    field("score", score);
    field("tryCount", tryCount);
    field("victoryCount", victoryCount);
    field("defeatCount", defeatCount);
    field("abortCount", abortCount);
    field("powerupCount", powerupCount);
    field("purchaseCount", purchaseCount);
    field("purchaseValue", purchaseValue);
    field("totalTime", totalTime);
    field("lastTryTimestamp", lastTryTimestamp);
    field("result", result);
}

void PowerupStatSpec::Fields(FieldVisitor& field) {
    field("powerupName", powerupName);
    field("powerupCount", powerupCount);
    field("totalUsed", totalUsed);
    field("lastUsedTimestamp", lastUsedTimestamp);
}

void UnlockableStatSpec::Fields(FieldVisitor& field) {
    field("unlockableFlavor", unlockableFlavor);
    field("unlockableName", unlockableName);
    field("unlockTimestamp", unlockTimestamp);
}

void RewardStatSpec::Fields(FieldVisitor& field) {
    field("rewardName", rewardName);
    field("rewardProgressCount", rewardProgressCount);
    field("rewardComplete", rewardComplete);
    field("rewardClaimTimestamp", rewardClaimTimestamp);
}

void UsageStatSpec::Fields(FieldVisitor& field) {
    field("usageStatName", usageStatName);
    field("usageStatValue", usageStatValue);
}

void FestStatSpec::Fields(FieldVisitor& field) {
    field("levelId", levelId);
    field("festCoinCount", festCoinCount);
}

} // namespace flonk
