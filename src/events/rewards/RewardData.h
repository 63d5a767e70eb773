#pragma once

#include <functional>
#include <string>
#include <vector>

namespace flonk {

struct RewardData;

// Gives a challenge's new progress after the try that has just been logged.
using GetRewardProgressDelegate = std::function<unsigned(const RewardData&)>;

// One round of a challenge, with the prize that it pays. Texts are English.
struct RewardData {
    std::string internalName; // "main.victory5.3": the key of its progress in the save record
    std::string displayName;
    std::string goalDetails;
    std::string prizeName;
    std::string dataSourceName;
    unsigned targetCount = 0;
    GetRewardProgressDelegate getRewardProgressDelegate;
    std::string prereqName; // a challenge that must be claimed first, if any
    std::string recurringRewardSpecName;
};

// A challenge that starts again whenever it is claimed, each round with the next prize of its cycle.
struct RecurringRewardSpec {
    std::string specName;
    std::string displayName;
    std::string goalDetails;
    std::vector<std::string> prizeNames;
    std::string dataSourceName;
    unsigned targetCount = 0;
    std::function<bool()> getRewardUnlockedDelegate; // without one it is always on offer
    GetRewardProgressDelegate getRewardProgressDelegate;

    // Rounds count from 1.
    RewardData Round(int number) const;

    // The setting that holds the number of the current round.
    std::string SettingsKey() const { return "RecurringReward." + specName; }
};

// The game's challenges, with the prizes that the player can use by now.
std::vector<RecurringRewardSpec> LoadRecurringRewardList();

} // namespace flonk
