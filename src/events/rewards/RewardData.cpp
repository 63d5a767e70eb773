/*
 * Defines the recurring challenges and the rules that measure them. A spec from the list is turned
 * by Round into the RewardData of one round, which carries the spec's progress rule with it. Each
 * rule goes through CountLastTry, which adds the worth of the last level try to the stored count.
 * Nothing here stores the result; that is left to the caller.
 */
#include "events/rewards/RewardData.h"

#include "events/schedule/TimedEvents.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/ArcadeAccess.h"

namespace flonk {
namespace {

constexpr unsigned scoreRewardMC2MStartChapter = 11;

// The challenge's count, and what the last try adds to it when it comes from the challenge's own source.
unsigned CountLastTry(const RewardData& reward, unsigned (*worthOf)(const LevelTrySpec&)) {
    // The try is not marked as counted, so once the sum has been stored, asking again after the
    // same try would add its worth twice.
    const unsigned count = GameManager::GetRewardProgress(reward.internalName).rewardProgressCount;
    const auto levelTry = GameManager::GetLastLevelTrySpec();
    return levelTry && levelTry->dataSourceName == reward.dataSourceName ? count + worthOf(*levelTry) : count;
}

// The result is 1 or 0. A shared level has to pass the featured test as well; wins from other
// sources skip it.
unsigned FirstWins(const LevelTrySpec& levelTry) {
    const std::string& source = levelTry.dataSourceName;
    return levelTry.IsFirstVictory() && (source != levelSources::cloud || TimedEvents::IsFeaturedChapter(source));
}

unsigned LeftoverMoves(const LevelTrySpec& levelTry) {
    // A first win with 8 moves left takes a count of 45 to 53, as nothing caps it at the target; a
    // repeated win adds 0.
    return levelTry.IsFirstVictory() ? levelTry.leftoverMoveCount : 0;
}

// Won or lost, a try counts for what it adds to the level's best score.
unsigned ScoreGain(const LevelTrySpec& levelTry) {
    // A score of 900 over an old best of 700 adds 200. A score of 500 adds 500 - 500 = 0: without
    // the minimum, the difference would fall below zero and wrap to a huge unsigned count.
    return levelTry.score - std::min(levelTry.score, levelTry.oldCompletionSpec.score);
}

unsigned LastMoveWins(const LevelTrySpec& levelTry) {
    // All three conditions must hold, so a win that took a rescue adds 0 even if it ended with no
    // moves left.
    return levelTry.IsFirstVictory() && levelTry.leftoverMoveCount == 0 && levelTry.rescueCount == 0;
}

// The challenges' progress rules.
unsigned GetRewardProgressVictoryCount(const RewardData& reward) {
    // FirstWins looks at the try's source itself, so the main and the shared challenge can use the
    // same rule.
    return CountLastTry(reward, FirstWins);
}

unsigned GetRewardProgressLeftoverMoveCount(const RewardData& reward) {
    return CountLastTry(reward, LeftoverMoves);
}

unsigned GetRewardProgressScore(const RewardData& reward) {
    return CountLastTry(reward, ScoreGain);
}

unsigned GetRewardProgressLastMoveVictoryCount(const RewardData& reward) {
    return CountLastTry(reward, LastMoveWins);
}

bool GetRewardUnlockedScoreMC2M() {
    return GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(levelSources::mainChapters) >=
           scoreRewardMC2MStartChapter;
}

// As the exact opposite of the other test, this keeps just one of the two score challenges on
// offer: one million up to chapter 10, two million from chapter 11.
bool GetRewardUnlockedScoreMC1M() {
    return !GetRewardUnlockedScoreMC2M();
}

std::vector<std::string> LeftoverMovePrizes() {
    std::vector<std::string> prizeNames{"extralife", "shuffle", "swap", "bonusmoves5"};
    // The extra prize lengthens the cycle from 4 to 5, which shifts the prizes of later rounds:
    // round 4 gives an extralife without it and an arcadetoken with it.
    if (ArcadeAccess::IsOpen())
        prizeNames.push_back("arcadetoken");
    return prizeNames;
}

} // namespace

// Round 3 of "main.victory5" is named "main.victory5.3" and pays prizeNames[3], an azap. As rounds
// count from 1, the first pays the second prize of the list, and round 7 wraps to the first. The
// list must not be empty, since its size is the divisor.
RewardData RecurringRewardSpec::Round(int number) const {
    return {.internalName = specName + "." + std::to_string(number),
            .displayName = displayName,
            .goalDetails = goalDetails,
            .prizeName = prizeNames[number % prizeNames.size()],
            .dataSourceName = dataSourceName,
            .targetCount = targetCount,
            .getRewardProgressDelegate = getRewardProgressDelegate,
            .recurringRewardSpecName = specName};
}

// Each specName is part of the keys for the round number and the progress, so changing one cuts
// players off from what they have stored. The initializers must follow the order of the struct's
// fields.
std::vector<RecurringRewardSpec> LoadRecurringRewardList() {
    return {
        {.specName = "main.victory5",
         .displayName = "win 5 levels in the main challenge",
         .prizeNames = {"itemzap", "hzap", "vzap", "azap", "dzap", "hvzap", "szap"},
         .targetCount = 5,
         .getRewardProgressDelegate = GetRewardProgressVictoryCount},
        {.specName = "main.leftovermoves50",
         .displayName = "collect 50 leftover moves in the main challenge",
         .goalDetails = "note that leftover moves are only counted on your first win of each level",
         .prizeNames = LeftoverMovePrizes(),
         .targetCount = 50,
         .getRewardProgressDelegate = GetRewardProgressLeftoverMoveCount},
        {.specName = "main.score1M",
         .displayName = "score one million points in the main challenge",
         .prizeNames = {"hzap", "vzap", "azap", "szap", "bonusmoves5"},
         .targetCount = 1'000'000,
         .getRewardUnlockedDelegate = GetRewardUnlockedScoreMC1M,
         .getRewardProgressDelegate = GetRewardProgressScore},
        {.specName = "main.score2M",
         .displayName = "score two million points in the main challenge",
         .prizeNames = {"hzap", "vzap", "azap", "szap", "bonusmoves5", "arcadetoken"},
         .targetCount = 2'000'000,
         .getRewardUnlockedDelegate = GetRewardUnlockedScoreMC2M,
         .getRewardProgressDelegate = GetRewardProgressScore},
        {.specName = "main.lastmovevictory5",
         .displayName = "win 5 levels with no moves left in the main challenge",
         .prizeNames = {"dzap", "hvzap", "szap"},
         .targetCount = 5,
         .getRewardProgressDelegate = GetRewardProgressLastMoveVictoryCount},
        {.specName = "cloud.victory5",
         .displayName = "win 5 featured shared levels",
         .prizeNames = {"extralife", "itemzap", "shuffle", "swap", "hzap", "vzap", "azap", "dzap", "hvzap", "szap",
                        "bonusmoves5"},
         .dataSourceName = levelSources::cloud,
         .targetCount = 5,
         .getRewardProgressDelegate = GetRewardProgressVictoryCount},
    };
}

} // namespace flonk
