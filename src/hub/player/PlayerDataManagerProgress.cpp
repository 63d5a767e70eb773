/*
 * Records finished tries and tracks how far the player has come in each level source. LogLevelTry
 * updates the statistics, the highest unlocked level and the reward progress in memory, then saves
 * once. Progress numbers are usage stats whose names join the source's key to a base name, and
 * they read as 1 when nothing usable is stored. Questions about wins, scores and recent tries walk
 * the level statistics. RestoreProgress applies an offer once per specid, raising level and
 * chapter before it hands out possessions.
 */
#include <algorithm>

#include "engine/base/Log.h"
#include "events/RewardDataManager.h"
#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"
#include "hub/player/RestoreProgressSpec.h"

namespace flonk {
namespace {

using levelSources::mainChapters;

// These endings are part of the names in the saved record; changing one cuts the player off from
// the values stored under it.
constexpr char statBaseNameMaxUnlockedChapter[] = "maxunlockedchapter";
constexpr char statBaseNameMaxUnlockedLevel[] = "maxunlockedlevel";
constexpr char statBaseNameUnlockedFeaturePackLevel[] = "unlockedfeaturepacklevel";
constexpr char statBaseNameUnlockedTipPackLevel[] = "unlockedtippacklevel";
constexpr char statBaseNameCompletionRewardTimestamp[] = "completionrewardtimestamp";
constexpr char statBaseNameFanfareRewardNames[] = "fanfarerewardnames";

// Adds up one member of the level statistics over a single data source. The member pointer lets
// wins and scores share the loop.
template <class Value>
unsigned SumUpTo(const PlayerData& record, const std::string& dataSource, unsigned limit, Value LevelStatSpec::*value) {
    unsigned sum = 0;
    for (const LevelStatSpec& stats : record.levelStatSpecs) {
        if (stats.dataSourceName == dataSource)
            sum += stats.*value;
        // Stops at the first sum that reaches the limit, which may overshoot it: with limit 100,
        // scores of 60 and 70 give 130. Callers can rely on "at least the limit", not on an exact
        // cap.
        if (limit != 0 && sum >= limit)
            break;
    }
    return sum;
}

// Timestamps have a fixed width, so their order as texts is their order in time.
bool AnyRecentTry(const PlayerData& record, int deltaDays, bool (*counts)(const LevelStatSpec&)) {
    const std::string since = Utils::DateTimeToTimestampString(DateTime::Now().AddDays(-deltaDays));
    return std::ranges::any_of(record.levelStatSpecs, [&](const LevelStatSpec& stats) {
        // A level with an empty timestamp is left out, since an empty text sorts before any other.
        return stats.lastTryTimestamp > since && counts(stats);
    });
}

bool HasBeatenZapbot(const LevelStatSpec& stats) {
    // A plain "victory" does not count here; the result must carry one of the three numbers.
    return stats.result == "victory1" || stats.result == "victory2" || stats.result == "victory3";
}

unsigned Pinned(int value, unsigned max) {
    // Brings an offered number into range before it becomes unsigned: with a max of 9999, -3 gives
    // 0 and 12000 gives 9999. The max itself must fit in an int.
    return static_cast<unsigned>(std::clamp(value, 0, static_cast<int>(max)));
}

void GrantRestoredPossessions(const RestoreProgressSpec& restore) {
    // Only the value 1 grants this, and a player who already has it is not given it again.
    if (restore.infinikey == 1 && !GameManager::IsInfiniKeysEnabled())
        GameManager::EnableInfiniKeys();
    if (restore.infinitries == 1 && !GameManager::IsInfiniTriesEnabled())
        GameManager::EnableInfiniTries();
    const std::pair<const char*, int> powerups[] = {
        {"itemzap", restore.powerupitemzap}, {"shuffle", restore.powerupshuffle},
        {"swap", restore.powerupswap},       {"hzap", restore.poweruphzap},
        {"vzap", restore.powerupvzap},       {"azap", restore.powerupazap},
        {"hvzap", restore.poweruphvzap},     {"dzap", restore.powerupdzap},
        {"szap", restore.powerupszap},       {"bonusmoves5", restore.powerupbonusmoves5},
    };
    for (const auto& [powerupName, count] : powerups)
        if (count > 0)
            GameManager::IncPowerupCount(powerupName, static_cast<unsigned>(count));
}

} // namespace

void PlayerDataManager::LogLevelTry(const LevelTrySpec& levelTrySpec) {
    // The record holds no level data, so whether this is a versus level is looked up here and
    // passed in.
    playerData.LogLevelTry(levelTrySpec, GameManager::GetLevelDataManager().IsVersusLevel(levelTrySpec.levelId));
    UpdateMaxUnlockedLevelNumber(levelTrySpec);
    UpdateAllRewardProgress();
    // The one write for the steps above. RaiseMaxUnlockedLevelNumber does not save, so without
    // this line a newly opened level would stay in memory.
    SavePlayerData();
}

void PlayerDataManager::UpdateAllRewardProgress() {
    // Goes through the hub's reward list and not the stored statistics, so a reward without any
    // stored progress is reached too.
    for (const RewardData& reward : GameManager::GetPlayerRewardList())
        GameManager::GetRewardDataManager().UpdateRewardProgress(reward.internalName, true);
}

// A defeat opens the next level too, so that nobody is stuck on one.
void PlayerDataManager::UpdateMaxUnlockedLevelNumber(const LevelTrySpec& levelTrySpec) {
    // Any other result leaves the unlocked level as it is.
    const bool wasPlayedOut = levelTrySpec.result == "victory" || levelTrySpec.result == "defeat";
    // The number comes from GameManager and not from the try, so this must run while the played
    // level is still the current one. Finishing level 12 opens 13. Levels from the player source
    // are skipped.
    if (wasPlayedOut && levelTrySpec.dataSourceName != levelSources::player)
        RaiseMaxUnlockedLevelNumber(levelTrySpec.dataSourceName, GameManager::GetLevelNumber() + 1);
}

// Moves only upwards: replaying level 3 with level 20 open changes nothing. Saving is left to the
// caller.
void PlayerDataManager::RaiseMaxUnlockedLevelNumber(const std::string& dataSource, unsigned levelNumber) {
    if (levelNumber > GetMaxUnlockedLevelNumber(dataSource))
        playerData.SetUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameMaxUnlockedLevel),
                                std::to_string(levelNumber));
}

bool PlayerDataManager::RestoreProgress(const RestoreProgressSpec& restore) {
    // The specid is what makes an offer count once: it is stored as a completed unlockable under
    // "restoreprogress", and a second call with it stops here.
    if (restore.specid.empty() || IsUnlockableComplete("restoreprogress", restore.specid))
        return false;
    // Set on the record directly, which does not save, so that the flag can go out with the level
    // and chapter below.
    playerData.SetUnlockableIsComplete("restoreprogress", restore.specid);
    Log("restore progress {}", restore.specid);

    // The level comes first, so that the flag never reaches the file without it.
    RaiseMaxUnlockedLevelNumber(mainChapters, Pinned(restore.mainlevel, maxUsageNumber));
    const unsigned chapter = Pinned(restore.mainchapter, GameManager::LevelDataSourceGetChapterCount(mainChapters));
    // Both branches end in one save, as SetMaxUnlockedChapter saves by itself. With infini keys
    // on, GetMaxUnlockedChapter gives the full chapter count, which the pinned chapter cannot
    // exceed, so the else branch runs.
    if (chapter > GetMaxUnlockedChapter(mainChapters))
        SetMaxUnlockedChapter(mainChapters, chapter);
    else
        SavePlayerData();

    // Comes after the offer has been marked as taken, so a repeated call cannot add the powerups
    // again.
    GrantRestoredPossessions(restore);
    Log("...restored!");
    return true;
}

LevelCompletionSpec PlayerDataManager::GetLevelCompletionSpec(const std::string& dataSource,
                                                              const std::string& levelId) const {
    const LevelStatSpec stats = playerData.GetLevelStatSpec(dataSource, levelId);
    return {stats.dataSourceName, stats.levelId, stats.Standing(), stats.score, stats.tryCount, stats.victoryCount};
}

unsigned PlayerDataManager::GetLevelWinCount(const std::string& dataSource, unsigned limit) const {
    // Summing the completion member over the levels counts the completed ones.
    return SumUpTo(playerData, dataSource, limit, &LevelStatSpec::isComplete);
}

unsigned PlayerDataManager::GetTotalScore(const std::string& dataSource, unsigned limit) const {
    return SumUpTo(playerData, dataSource, limit, &LevelStatSpec::score);
}

bool PlayerDataManager::AnyRecentNonMainLevelTries(int deltaDays) const {
    // The result does not matter here: a lost try on another source counts as well.
    return AnyRecentTry(playerData, deltaDays,
                        [](const LevelStatSpec& stats) { return stats.dataSourceName != mainChapters; });
}

bool PlayerDataManager::AnyRecentZapbotSkillLevelVictories(int deltaDays) const {
    return AnyRecentTry(playerData, deltaDays, [](const LevelStatSpec& stats) {
        // Matches by the start of the source name, so it takes in the sources that share this
        // prefix, whereas AnyRecentZapbot2Victories looks at a single one.
        return stats.dataSourceName.starts_with("zapbot") && HasBeatenZapbot(stats);
    });
}

bool PlayerDataManager::AnyRecentZapbot2Victories(int deltaDays) const {
    return AnyRecentTry(playerData, deltaDays, [](const LevelStatSpec& stats) {
        return stats.dataSourceName == levelSources::zapbot2 && HasBeatenZapbot(stats);
    });
}

std::string PlayerDataManager::GetDataSourceUsageStatName(const std::string& dataSource, const char* baseName) {
    // For a source whose key is "abc", the level entry would be named "abcmaxunlockedlevel".
    // Sources must have different keys, or they would share their progress.
    return levelSources::KeyOf(dataSource) + baseName;
}

unsigned PlayerDataManager::GetMaxUnlockedChapter(const std::string& dataSource) const {
    // Infini keys open all chapters for as long as they are on; the stored number is not touched.
    if (GameManager::IsInfiniKeysEnabled())
        return GameManager::LevelDataSourceGetChapterCount(dataSource);
    return GetUsageNumber(GetDataSourceUsageStatName(dataSource, statBaseNameMaxUnlockedChapter), 1);
}

// Stores the number as given, even a lower one, so a caller that must not lose progress compares
// first, as RestoreProgress does. A number above 9999 would read back as 1.
void PlayerDataManager::SetMaxUnlockedChapter(const std::string& dataSource, unsigned chapterNumber) {
    SaveUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameMaxUnlockedChapter),
                  std::to_string(chapterNumber));
}

unsigned PlayerDataManager::GetMaxUnlockedLevelNumber(const std::string& dataSource) const {
    // Level 1 is open without any stored value. Unlike the chapter, this number takes no account
    // of infini keys.
    return GetUsageNumber(GetDataSourceUsageStatName(dataSource, statBaseNameMaxUnlockedLevel), 1);
}

unsigned PlayerDataManager::GetUnlockedFeaturePackLevelNumber(const std::string& dataSource) const {
    // The fallback of 1 is also what a player gets who has no feature pack level stored yet.
    return GetUsageNumber(GetDataSourceUsageStatName(dataSource, statBaseNameUnlockedFeaturePackLevel), 1);
}

void PlayerDataManager::SetUnlockedFeaturePackLevelNumber(const std::string& dataSource, unsigned levelNumber) {
    Log("SetUnlockedFeaturePackLevelNumber {}", levelNumber);
    SaveUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameUnlockedFeaturePackLevel),
                  std::to_string(levelNumber));
}

unsigned PlayerDataManager::GetUnlockedTipPackLevelNumber(const std::string& dataSource) const {
    return GetUsageNumber(GetDataSourceUsageStatName(dataSource, statBaseNameUnlockedTipPackLevel), 1);
}

void PlayerDataManager::SetUnlockedTipPackLevelNumber(const std::string& dataSource, unsigned levelNumber) {
    Log("SetUnlockedTipPackLevelNumber {}", levelNumber);
    SaveUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameUnlockedTipPackLevel),
                  std::to_string(levelNumber));
}

std::string PlayerDataManager::GetLevelSuiteCompletionRewardTimestamp(const std::string& dataSource) const {
    // Read as plain text, because GetUsageNumber would turn a timestamp into its fallback.
    return playerData.GetUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameCompletionRewardTimestamp));
}

void PlayerDataManager::SetLevelSuiteCompletionRewardTimestamp(const std::string& dataSource,
                                                               const std::string& timestamp) {
    SaveUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameCompletionRewardTimestamp), timestamp);
}

std::string PlayerDataManager::GetFanfareRewardNames(const std::string& dataSource) const {
    return playerData.GetUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameFanfareRewardNames));
}

void PlayerDataManager::SetFanfareRewardNames(const std::string& dataSource, const std::string& fanfareRewardNames) {
    // Replaces the whole text, so a caller that adds a name has to pass the earlier ones along
    // with it.
    SaveUsageStat(GetDataSourceUsageStatName(dataSource, statBaseNameFanfareRewardNames), fanfareRewardNames);
}

} // namespace flonk
