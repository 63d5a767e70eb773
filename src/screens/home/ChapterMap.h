#pragma once

#include <optional>
#include <vector>

#include "hub/player/LevelTrySpec.h"
#include "hub/unlocks/FanfareSpec.h"

namespace flonk {

struct LevelData;
struct LevelSuite;

// One line of the level column.
struct ChapterEntry {
    enum class Kind { Level, NewLevel, PrevBatch, NextBatch, ChapterEnd };

    // Nothing is left to win: a versus level must be won against the hard zapbot.
    bool IsFinished() const { return completion.status == (isVersus ? "victory3" : "victory"); }
    bool IsLocked() const { return completion.status == "locked"; }

    Kind kind = Kind::Level;
    unsigned levelNumber = 0;
    std::string name;               // localised
    LevelCompletionSpec completion; // a copy, so "locked" never reaches the save record
    std::string keyStatus;
    std::string cloudStatus;
    bool isVersus = false;
    bool isNewlyWon = false;
};

// Works out how the current suite stands for the player: which levels are locked, which keys are earned, and where
// to go next. Making one also settles what the last try has earned: a versus prize, the next chapter, the arcade.
class ChapterMap {
public:
    struct Suggestion {
        std::size_t entryIndex;
        bool click = false; // press it for the player
    };

    // With `suggestFirstUnfinished` the first unfinished level is suggested, whatever the last try was.
    ChapterMap(const LevelSuite& suite, std::optional<LevelTrySpec> lastTry, bool suggestFirstUnfinished);

    // Where to go when there is no suggestion: the first open level, or else the first key still to earn.
    std::optional<Suggestion> GetFallbackSuggestion() const;

    std::vector<ChapterEntry> entries;
    std::vector<FanfareSpec> fanfares;
    std::optional<Suggestion> suggestion;

private:
    bool WasJustTried(const std::string& levelId) const { return lastTry && lastTry->levelId == levelId; }
    bool IsWin() const { return lastTry && lastTry->IsVictory(); }
    bool IsNewWin() const { return IsWin() && !lastTry->oldCompletionSpec.status.starts_with("victory"); }

    void CheckZapbotLevelTryPromoReward(const LevelTrySpec& levelTry);
    void AddSpecialEntry(ChapterEntry::Kind kind, const std::string& english);
    void AddLeadingEntry(const LevelSuite& suite);
    void AddLevels(const LevelSuite& suite);
    std::string KeyStatusOf(const LevelSuite& suite, const std::string& levelId);
    void SuggestLevel(bool firstUnfinished);
    void AddTrailingEntry(const LevelSuite& suite);
    bool AddChapterEnd(bool isBeaten);
    bool IsRematchChapterBeaten() const;
    bool IsKeyChapterBeaten() const;
    bool TryUnlockNextChapter();
    void UnlockArcade();

    const std::optional<LevelTrySpec> lastTry;
    const std::string dataSource;
    const unsigned chapter;
    const unsigned chapterCount;
    unsigned maxUnlockedChapter;
};

} // namespace flonk
