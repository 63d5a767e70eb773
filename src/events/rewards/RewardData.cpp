#include "events/rewards/RewardData.h"

#include "events/schedule/TimedEvents.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/ArcadeAccess.h"

namespace flonk {
namespace {

constexpr unsigned scoreRewardMC2MStartChapter = 11;

// Makes a progress rule of what one try from the challenge's own source is worth.
GetRewardProgressDelegate Counting(unsigned (*worthOf)(const LevelTrySpec&)) {
    return [worthOf](const RewardData& reward) {
        const unsigned count = GameManager::GetRewardProgress(reward.internalName).rewardProgressCount;
        const auto levelTry = GameManager::GetLastLevelTrySpec();
        return levelTry && levelTry->dataSourceName == reward.dataSourceName ? count + worthOf(*levelTry) : count;
    };
}

unsigned FirstWins(const LevelTrySpec& levelTry) {
    const std::string& source = levelTry.dataSourceName;
    return levelTry.IsFirstVictory() && (source != levelSources::cloud || TimedEvents::IsFeaturedChapter(source));
}

unsigned LeftoverMoves(const LevelTrySpec& levelTry) {
    return levelTry.IsFirstVictory() ? levelTry.leftoverMoveCount : 0;
}

// Won or lost, a try counts for what it adds to the level's best score.
unsigned ScoreGain(const LevelTrySpec& levelTry) {
    return levelTry.score - std::min(levelTry.score, levelTry.oldCompletionSpec.score);
}

unsigned LastMoveWins(const LevelTrySpec& levelTry) {
    return levelTry.IsFirstVictory() && levelTry.leftoverMoveCount == 0 && levelTry.rescueCount == 0;
}

bool GetRewardUnlockedScoreMC2M() {
    return GameManager::GetPlayerDataManager().GetMaxUnlockedChapter(levelSources::mainChapters) >=
           scoreRewardMC2MStartChapter;
}

bool GetRewardUnlockedScoreMC1M() {
    return !GetRewardUnlockedScoreMC2M();
}

std::vector<std::string> LeftoverMovePrizes() {
    std::vector<std::string> prizeNames{"extralife", "shuffle", "swap", "bonusmoves5"};
    if (ArcadeAccess::IsOpen())
        prizeNames.push_back("arcadetoken");
    return prizeNames;
}

} // namespace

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

std::vector<RecurringRewardSpec> LoadRecurringRewardList() {
    return {
        {.specName = "main.victory5",
         .displayName = "win 5 levels in the main challenge",
         .prizeNames = {"itemzap", "hzap", "vzap", "azap", "dzap", "hvzap", "szap"},
         .targetCount = 5,
         .getRewardProgressDelegate = Counting(FirstWins)},
        {.specName = "main.leftovermoves50",
         .displayName = "collect 50 leftover moves in the main challenge",
         .goalDetails = "note that leftover moves are only counted on your first win of each level",
         .prizeNames = LeftoverMovePrizes(),
         .targetCount = 50,
         .getRewardProgressDelegate = Counting(LeftoverMoves)},
        {.specName = "main.score1M",
         .displayName = "score one million points in the main challenge",
         .prizeNames = {"hzap", "vzap", "azap", "szap", "bonusmoves5"},
         .targetCount = 1'000'000,
         .getRewardUnlockedDelegate = GetRewardUnlockedScoreMC1M,
         .getRewardProgressDelegate = Counting(ScoreGain)},
        {.specName = "main.score2M",
         .displayName = "score two million points in the main challenge",
         .prizeNames = {"hzap", "vzap", "azap", "szap", "bonusmoves5", "arcadetoken"},
         .targetCount = 2'000'000,
         .getRewardUnlockedDelegate = GetRewardUnlockedScoreMC2M,
         .getRewardProgressDelegate = Counting(ScoreGain)},
        {.specName = "main.lastmovevictory5",
         .displayName = "win 5 levels with no moves left in the main challenge",
         .prizeNames = {"dzap", "hvzap", "szap"},
         .targetCount = 5,
         .getRewardProgressDelegate = Counting(LastMoveWins)},
        {.specName = "cloud.victory5",
         .displayName = "win 5 featured shared levels",
         .prizeNames = {"extralife", "itemzap", "shuffle", "swap", "hzap", "vzap", "azap", "dzap", "hvzap", "szap",
                        "bonusmoves5"},
         .dataSourceName = levelSources::cloud,
         .targetCount = 5,
         .getRewardProgressDelegate = Counting(FirstWins)},
    };
}

} // namespace flonk
