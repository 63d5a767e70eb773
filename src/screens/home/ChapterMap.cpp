/*
 * Builds the level column for the current level source and settles what the last try earned, all
 * within the constructor. Entries are appended in column order: a leading special entry, the
 * levels with their locks and keys, then a trailing one. Later steps read what earlier ones left
 * in the entries, so their order matters. Newly earned prizes, keys and unlocks push fanfares for
 * the caller to show, and the suggestion names the entry to go to next.
 */
#include "screens/home/ChapterMap.h"

#include <algorithm>
#include <fmt/core.h>

#include "engine/base/Random.h"
#include "events/RewardDataManager.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/ArcadeAccess.h"
#include "hub/player/PlayerDataManager.h"
#include "screens/VersusPrizes.h"
#include "screens/cards/chapter/ChapterKeys.h"
#include "server/CloudDataManager.h"

namespace flonk {
namespace {

using Kind = ChapterEntry::Kind;
using namespace levelSources;

// From this many own levels on, the top of the column is far enough away for a second "create" entry.
constexpr int manyPlayerLevels = 7;

PlayerDataManager& Player() {
    return GameManager::GetPlayerDataManager();
}

bool HasRoomForNewLevel(const LevelSuite& suite) {
    return suite.levels.size() < GameManager::maxPlayerLevelCount;
}

// The skill that this try has beaten for the first time, if any. Skipping a skill earns nothing.
std::string NewlyBeatenSkill(const LevelTrySpec& levelTry) {
    const std::string& before = levelTry.oldCompletionSpec.status;
    // A plain "victory" on record names no skill, so whatever win the caller lets through then
    // pays the easy prize: "victory" followed by "victory2" gives "easy". After a defeat,
    // "victory2" matches no line and gives an empty string.
    if ((levelTry.result == "victory1" && !before.starts_with("victory")) || before == "victory")
        return "easy";
    if (levelTry.result == "victory2" && before == "victory1")
        return "medium";
    if (levelTry.result == "victory3" && before == "victory2")
        return "hard";
    return {};
}

} // namespace

// Members are initialised in the order the header declares them. chapterCount needs dataSource,
// and maxUnlockedChapter needs both, so those declarations must keep their order.
ChapterMap::ChapterMap(const LevelSuite& suite, std::optional<LevelTrySpec> levelTry, bool suggestFirstUnfinished)
    : lastTry(std::move(levelTry)), dataSource(GameManager::GetLevelDataSource()),
      chapter(GameManager::GetLevelChapter()), chapterCount(GameManager::LevelDataSourceGetChapterCount(dataSource)),
      maxUnlockedChapter(GameManager::IsInfiniKeysEnabled() ? chapterCount
                                                            : Player().GetMaxUnlockedChapter(dataSource)) {
    // A try that only repeats the recorded result earns no prize. The payout rests on the old
    // status carried in the try, and nothing in this class notes that it was paid, so one try must
    // not be given to two maps.
    if (dataSource.starts_with("zapbot") && IsWin() && lastTry->result != lastTry->oldCompletionSpec.status)
        CheckZapbotLevelTryPromoReward(*lastTry);
    AddLeadingEntry(suite);
    AddLevels(suite);
    // Must come before the trailing entry, because a chapter opened there replaces the suggestion
    // made here.
    SuggestLevel(suggestFirstUnfinished);
    AddTrailingEntry(suite);
}

void ChapterMap::CheckZapbotLevelTryPromoReward(const LevelTrySpec& levelTry) {
    const std::string skill = NewlyBeatenSkill(levelTry);
    if (skill.empty())
        return;
    RewardDataManager& rewards = GameManager::GetRewardDataManager();
    const std::string prizeName = Random::Pick(GetVersusPrizeNames(skill));
    const RewardPrizeSpec prize{prizeName, rewards.GetRewardPrizeDisplayName(prizeName), 1};
    rewards.ClaimRewardPrizeSpec(prize);
    fanfares.push_back({prizeName, fmt::format("{} {}!", Localize("versus level reward:"), Localize(prize.displayName)),
                        Localize(fmt::format("first victory over {} zapbot on that level", skill))});
}

// The status "special" is neither finished nor locked, so a search for unfinished levels must also
// check the kind.
void ChapterMap::AddSpecialEntry(Kind kind, const std::string& english) {
    entries.push_back(
        {.kind = kind, .name = Localize(english), .completion{.dataSourceName = dataSource, .status = "special"}});
}

void ChapterMap::AddLeadingEntry(const LevelSuite& suite) {
    if (dataSource == player && HasRoomForNewLevel(suite))
        AddSpecialEntry(Kind::NewLevel, "create a new level");
    else if (dataSource == cloud && GameManager::GetLevelDataManager().PrevCloudChapterChunkAvailable())
        AddSpecialEntry(Kind::PrevBatch, "previous batch");
}

void ChapterMap::AddLevels(const LevelSuite& suite) {
    const bool locksInOrder =
        dataSource != player && dataSource != cloud && dataSource != zapbot2 && !GameManager::IsInfiniKeysEnabled();
    // Whatever was reached once stays open, also when restored progress brought it.
    const unsigned maxUnlockedLevel = locksInOrder ? Player().GetMaxUnlockedLevelNumber(dataSource) : 0;
    bool lockRest = false;
    unsigned levelNumber = suite.firstLevelNumber;
    for (const auto& level : suite.levels) {
        const std::string& id = level->levelId;
        const bool isShared = dataSource == player && GameManager::GetCloudDataManager().IsLevelShared(id);
        ChapterEntry entry{.levelNumber = levelNumber++,
                           .name = LevelText(dataSource, level->title),
                           .completion = Player().GetLevelCompletionSpec(dataSource, id),
                           .keyStatus = KeyStatusOf(suite, id),
                           .cloudStatus = isShared ? "shared" : "",
                           .isVersus = level->IsVersus(),
                           .isNewlyWon = IsNewWin() && WasJustTried(id)};
        std::string& status = entry.completion.status;
        // With level 1 won, level 2 untried and 3 as the highest reached, level 3 stays open, and
        // if it is untried too, level 4 locks. The status "locked" is itself no win or defeat, so
        // the lock carries on down the column.
        if (lockRest && entry.levelNumber > maxUnlockedLevel)
            status = "locked";

        // Losing a level opens the next one too, so that nobody is stuck. Walking away from it does not.
        lockRest = locksInOrder && !status.starts_with("victory") && status != "defeat";
        entries.push_back(std::move(entry));
    }
}

// An empty result means that the level carries no key. Call it once for each level, since a key
// won in the last try adds its fanfare here.
std::string ChapterMap::KeyStatusOf(const LevelSuite& suite, const std::string& levelId) {
    if (!HasChapterKey(suite, levelId))
        return {};
    if (!IsChapterKeyEarned(levelId))
        return "keyGray";
    if (WasJustTried(levelId) && lastTry->chapterKeyAcquired)
        fanfares.push_back({"chapterkey", Localize("new chapter key acquired!"), ""});
    return "keyGold";
}

// After a win the next unfinished level is suggested; a versus level that has more to win suggests itself.
void ChapterMap::SuggestLevel(bool firstUnfinished) {
    bool pickNext = firstUnfinished;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const ChapterEntry& entry = entries[index];
        if (entry.kind != Kind::Level)
            continue;
        const bool wasTried = WasJustTried(entry.completion.levelId);
        if (entry.IsFinished()) {
            // A finished level passes the suggestion on: after a win on level 3, with level 4
            // finished earlier, level 5 is taken. If no unfinished level follows, the win suggests
            // nothing.
            pickNext |= wasTried && IsWin() && dataSource != player;
        } else if (pickNext || (wasTried && dataSource.starts_with("zapbot"))) {
            // The entry is pressed for the player only after a first win; after a defeat or a
            // repeated win it is merely suggested.
            suggestion = {index, IsNewWin() && dataSource != player};
            pickNext = false;
        }
    }
}

std::optional<ChapterMap::Suggestion> ChapterMap::GetFallbackSuggestion() const {
    if (dataSource == player || dataSource == cloud)
        return {};
    auto found = std::ranges::find_if(entries, [](const ChapterEntry& entry) {
        return entry.kind == Kind::Level && !entry.IsLocked() && !entry.IsFinished();
    });
    if (found == entries.end())
        found = std::ranges::find_if(
            entries, [](const auto& entry) { return entry.keyStatus == "keyGray" && !entry.IsLocked(); });
    if (found == entries.end())
        return {};
    return Suggestion{static_cast<std::size_t>(found - entries.begin())};
}

void ChapterMap::AddTrailingEntry(const LevelSuite& suite) {
    if (suite.completionResult == "unlock") {
        // AddChapterEnd stands first because it must add its entry in every chapter. It returns
        // true only on the visit that opens the next one, so the arcade opens along with chapter
        // 2.
        if (AddChapterEnd(IsKeyChapterBeaten()) && chapter == 1)
            UnlockArcade();
    } else if (!suite.completionResult.empty()) {
        AddSpecialEntry(Kind::ChapterEnd, "unlock your reward!");
    } else if (dataSource == player && suite.GetLevelCount() >= manyPlayerLevels && HasRoomForNewLevel(suite)) {
        AddSpecialEntry(Kind::NewLevel, "create a new level");
    } else if (dataSource == cloud && GameManager::GetLevelDataManager().NextCloudChapterChunkAvailable()) {
        AddSpecialEntry(Kind::NextBatch, "next batch");
    } else if (dataSource == zapbot2) {
        AddChapterEnd(IsRematchChapterBeaten());
    }
}

// The entry is named for the chapters that were open before this visit, so the visit that opens the next one still
// asks the player to unlock it, and presses the entry for them. Tells whether it opened one.
bool ChapterMap::AddChapterEnd(bool isBeaten) {
    // In chapter 2 of 5, with 2 the highest open, the text is "unlock the next chapter!"; a later
    // visit, with 3 open, reads "next chapter already unlocked". Chapter 5 gets the last text.
    AddSpecialEntry(Kind::ChapterEnd, chapter < maxUnlockedChapter        ? "next chapter already unlocked"
                                      : maxUnlockedChapter < chapterCount ? "unlock the next chapter!"
                                                                          : "more chapters coming soon!");
    if (!isBeaten || !TryUnlockNextChapter())
        return false;
    suggestion = {entries.size() - 1, true};
    return true;
}

// Every level is won against some zapbot, and one against the hard one.
bool ChapterMap::IsRematchChapterBeaten() const {
    const auto isUnbeaten = [](const ChapterEntry& entry) {
        return entry.kind == Kind::Level && !entry.completion.status.starts_with("victory");
    };
    const auto isHardWin = [](const ChapterEntry& entry) { return entry.completion.status == "victory3"; };
    // Without levels the first test passes but the second fails, so an empty chapter is not
    // beaten.
    return std::ranges::none_of(entries, isUnbeaten) && std::ranges::any_of(entries, isHardWin);
}

// Every level is finished and every key earned. A chapter without keys opens nothing.
bool ChapterMap::IsKeyChapterBeaten() const {
    const auto hasMoreToWin = [](const ChapterEntry& entry) {
        return entry.kind == Kind::Level && (!entry.IsFinished() || entry.keyStatus == "keyGray");
    };
    return std::ranges::none_of(entries, hasMoreToWin) &&
           std::ranges::count(entries, "keyGold", &ChapterEntry::keyStatus) > 0;
}

bool ChapterMap::TryUnlockNextChapter() {
    // Only the furthest open chapter can open another, so replaying chapter 1 with 3 open changes
    // nothing. When IsInfiniKeysEnabled has set maxUnlockedChapter to chapterCount, one of the two
    // tests stops here, and the saved progress stays as it was.
    if (chapter >= chapterCount || chapter != maxUnlockedChapter)
        return false;
    Player().SetMaxUnlockedChapter(dataSource, ++maxUnlockedChapter);
    fanfares.push_back({"star", Localize("new chapter unlocked!"), ""});
    return true;
}

void ChapterMap::UnlockArcade() {
    ArcadeAccess::Unlock();
    fanfares.push_back(
        {"arcade", Localize("minigame arcade"), Localize("you can now collect tokens and play minigames!")});
}

} // namespace flonk
