// Whether the goals are reached, and the words for them.
#include "board/BoardPlayState.h"
#include "board/IBoardProtocol.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/levels/LevelSource.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {
namespace {

// The set-up has made a race's lap count the count of its goal.
bool HasReached(const SideTally& side, const LevelGoalSpec& goal, bool isVersusLevel) {
    if (goal.flavor == "score")
        return side.score >= goal.count;
    // A versus level counts its zapped spots apart from zapCountMap, so this must come before the
    // look-up.
    if (goal.flavor == "zapspots" && isVersusLevel)
        return static_cast<unsigned>(side.versusSpotZapCount) >= goal.count;
    // A flavour without an entry counts as not reached, even for a goal of 0.
    const auto found = side.zapCountMap.find(goal.flavor);
    return found != side.zapCountMap.end() && found->second >= goal.count;
}

// Of two goals of one flavour, the first answers to the name.
const LevelGoalSpec* FindGoal(const std::vector<LevelGoalSpec>& goals, const std::string& flavor) {
    // The pointer leads into the caller's list and holds only while that list stays unchanged;
    // null means no such goal.
    const auto found = std::ranges::find(goals, flavor, &LevelGoalSpec::flavor);
    return found != goals.end() ? &*found : nullptr;
}

// The words are English because GetLevelDataSourceNumberTitle hands the finished title to
// Localize, skill level or chapter name included.
std::string EnglishSourceTitle() {
    const std::string source = GameManager::GetLevelDataSource();
    if (source == levelSources::player)
        return "your level";
    if (source.starts_with("zapbot"))
        return "versus " + GameManager::GetZapbotSkillLevel() + " level";
    if (source == levelSources::cloud)
        return GameManager::GetCloudChapterDisplayName() + " shared level";
    return "main challenge level";
}

} // namespace

const std::vector<LevelGoalSpec>& Board::GetLevelGoalList() const {
    return state->goals.levelGoals;
}

const std::vector<std::string>& Board::GetLevelGoalFlavorList() const {
    return state->goals.levelGoalFlavorList;
}

bool Board::IsSpotZapLevel() const {
    return state->goals.isSpotZapLevel;
}

bool Board::IsLevelGoalReached(const LevelGoalSpec& goal) const {
    return HasReached(state->goals.player, goal, IsVersusLevel());
}

bool Board::IsLevelGoalReached(const std::string& levelGoalFlavor) const {
    // A flavour that is no goal of this level counts as not reached.
    const LevelGoalSpec* goal = FindGoal(GetLevelGoalList(), levelGoalFlavor);
    return goal && IsLevelGoalReached(*goal);
}

// Without an opponent no goal is reached, and HasReached can be told true because the first test
// has settled it.
bool Board::IsOpponentLevelGoalReached(const LevelGoalSpec& goal) const {
    return IsVersusLevel() && HasReached(state->goals.opponent, goal, true);
}

bool Board::IsOpponentLevelGoalReached(const std::string& levelGoalFlavor) const {
    const LevelGoalSpec* goal = FindGoal(GetLevelGoalList(), levelGoalFlavor);
    return goal && IsOpponentLevelGoalReached(*goal);
}

// Progress is capped at the goal, or the unsigned subtraction would wrap: for a goal of 20, 25
// leaves 0 and 5 leaves 15.
unsigned Board::GetLevelGoalRemainingCount(const LevelGoalSpec& goal) const {
    const unsigned progress = goal.flavor == "score" ? GetScore() : GetPlayerZapCount(goal.flavor);
    return goal.count - std::min(progress, goal.count);
}

unsigned Board::GetOpponentLevelGoalRemainingCount(const LevelGoalSpec& goal) const {
    const unsigned progress = goal.flavor == "score" ? GetOpponentScore() : GetOpponentZapCount(goal.flavor);
    return goal.count - std::min(progress, goal.count);
}

// A level without goals counts as reached, since all_of is true for an empty list.
bool Board::AllPlayerLevelGoalsReached() const {
    return std::ranges::all_of(GetLevelGoalList(), [this](const auto& goal) { return IsLevelGoalReached(goal); });
}

// The versus test comes first because an empty list would otherwise hand the opponent a win on a
// level without one.
bool Board::AllOpponentLevelGoalsReached() const {
    return IsVersusLevel() && std::ranges::all_of(GetLevelGoalList(), [this](const auto& goal) {
               return IsOpponentLevelGoalReached(goal);
           });
}

// Says that the try is over, not who won; CheckEndLevel sorts that out. With TrackVictoryDefeat
// false, a try is not over however the counts stand.
bool Board::IsLevelTryOver() const {
    return boardProtocol->TrackVictoryDefeat() &&
           (GetRemainingMoveCount() == 0 || AllPlayerLevelGoalsReached() || AllOpponentLevelGoalsReached());
}

std::string Board::GetItemGoalDisplayName(const std::string& itemGoalName, bool isPlural) const {
    if (itemGoalName == "trackcar" && IsTrackCarRaceLevel())
        return Localize("track car race");
    return ItemThemeManager::GetItemGoalDisplayName(itemGoalName, isPlural);
}

std::string Board::GetLevelGoalText(const LevelGoalSpec& goal) const {
    const bool isRace = goal.flavor == "trackcar" && IsTrackCarRaceLevel();
    const unsigned count = isRace ? state->versus.versusTrackCarLevelLapCount : goal.count;
    return LevelDataManager::GetLevelGoalText(goal.flavor, count, IsVersusLevel());
}

std::string Board::GetLevelGoalSummaryText() const {
    const std::vector<LevelGoalSpec>& goals = GetLevelGoalList();
    if (goals.empty())
        return "";
    // Two goals in a versus level give "goals: be the first to A + B" in English.
    std::string summary = Localize(goals.size() == 1 ? "goal:" : "goals:") + " ";
    if (IsVersusLevel())
        summary += Localize("be the first to") + " ";
    // The first goal is known by its address, so the loop must go by reference: a copy would put a
    // plus before it too.
    for (const LevelGoalSpec& goal : goals)
        summary += (&goal == &goals.front() ? "" : " + ") + GetLevelGoalText(goal);
    return summary;
}

std::string Board::GetLevelDataSourceNumberTitle(bool suppressNumber) const {
    const std::string title = Localize(EnglishSourceTitle());
    return suppressNumber ? title : title + " " + std::to_string(boardProtocol->GetLevelNumber());
}

} // namespace flonk
