#pragma once

#include <string>

// The entries of the save record's lists. Timestamps are local time, and empty is unset.
namespace flonk {

class FieldVisitor;

// Every try of one level, whichever source it was played from.
struct LevelStatSpec {
    std::string dataSourceName; // of the first try
    std::string levelId;
    bool isComplete = false;
    unsigned score = 0; // the best
    unsigned tryCount = 0;
    unsigned victoryCount = 0;
    unsigned defeatCount = 0;
    unsigned abortCount = 0;
    unsigned powerupCount = 0;
    unsigned purchaseCount = 0;
    unsigned purchaseValue = 0;
    unsigned totalTime = 0;
    std::string lastTryTimestamp;
    std::string result;

    // The result; older records kept none, so there it follows from the counts.
    std::string Standing() const { return result.empty() ? StandingByCounts() : result; }
    std::string StandingByCounts() const;

    void Fields(FieldVisitor& field);
};

struct PowerupStatSpec {
    std::string powerupName;
    unsigned powerupCount = 0;
    unsigned totalUsed = 0;
    std::string lastUsedTimestamp;

    void Fields(FieldVisitor& field);
};

// A flag, which is on once it has a timestamp.
struct UnlockableStatSpec {
    std::string unlockableFlavor;
    std::string unlockableName;
    std::string unlockTimestamp;

    std::string Key() const;
    void Fields(FieldVisitor& field);
};

struct RewardStatSpec {
    std::string rewardName;
    unsigned rewardProgressCount = 0;
    bool rewardComplete = false;
    std::string rewardClaimTimestamp;

    void Fields(FieldVisitor& field);
};

// Any named value, as text.
struct UsageStatSpec {
    std::string usageStatName;
    std::string usageStatValue;

    void Fields(FieldVisitor& field);
};

// The coins of the running event that one level has given.
struct FestStatSpec {
    std::string levelId;
    unsigned festCoinCount = 0;

    void Fields(FieldVisitor& field);
};

} // namespace flonk
