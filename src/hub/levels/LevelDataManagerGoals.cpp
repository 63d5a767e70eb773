/*
 * Turns a level's goals into one localised line, such as "goal: zap 20 spots" in English.
 * WordingOf picks the verb and nouns for a flavour, GetLevelGoalText joins them into the keys for
 * a lookup with a number, and GoalsLine puts the heading before the finished parts. The summary
 * functions decide which count is shown: the stored one, one adjusted to the zapbot's skill level,
 * or the laps of a race.
 */
#include <algorithm>

#include "engine/data/Regex.h"
#include "engine/data/Text.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"

namespace flonk {
namespace {

// How a goal is put into words. Without nouns of its own it takes the goal's name.
struct Wording {
    std::string verb;
    std::string noun;
    std::string nouns;
};

// Kept out of the table because the same flavour, "trackcar", is worded there as clearing cars,
// for levels that are no race.
const Wording raceWording{"finish", "track car race lap", "track car race laps"};

// The verbs of the goal sentences. A new kind whose goal is worded otherwise than "zap" joins here.
const std::map<std::string, Wording> goalWordings{
    {"score", {"score", "point", "points"}},
    {"magnetitem", {"feed", "item to magnets", "items to magnets"}},
    {"zapgarage", {"park", "zap car in garage", "zap cars in garage"}},
    {"zapspots", {"zap", "spot", "spots"}},
    {"bundleitem", {"open"}},
    {"ranklebox", {"open"}},
    {"factoryitem", {"activate"}},
    {"staritem", {"collect"}},
    {"zapgun", {"fire"}},
    {"zapseq", {"fire"}},
    {"breakdownblocker", {"clear"}},
    {"ghostblocker", {"clear"}},
    {"glitterpopper", {"clear"}},
    {"grillcascade", {"clear"}},
    {"grillnocascade", {"clear"}},
    {"grilltogglecascade", {"clear"}},
    {"locktranslucent", {"clear"}},
    {"slipstickblocker", {"clear"}},
    {"sneakyblocker", {"clear"}},
    {"trackcar", {"clear"}},
    {"trolley", {"clear"}},
    {"twingotitem", {"clear"}},
    {"zapbug", {"clear"}},
    {"zapcar", {"clear"}},
    {"zapfillgun", {"clear"}},
};

Wording WordingOf(const std::string& goalFlavor, bool isVersusLevel) {
    if (isVersusLevel && goalFlavor == "trackcar")
        return raceWording;
    const auto listed = goalWordings.find(goalFlavor);
    // An unlisted flavour gets "zap" and no nouns, so the goal "red" reads "zap" with the count
    // and the display name of "red".
    Wording wording = listed != goalWordings.end() ? listed->second : Wording{"zap"};
    // Both forms are looked up together, so a table entry has to give two nouns or none; a
    // singular alone would leave the plural empty.
    if (wording.noun.empty()) {
        wording.noun = ItemThemeManager::GetItemGoalDisplayName(goalFlavor, false, true);
        wording.nouns = ItemThemeManager::GetItemGoalDisplayName(goalFlavor, true, true);
    }
    return wording;
}

std::string GoalsLine(const std::vector<std::string>& goalTexts, bool isVersusLevel) {
    // The heading follows the number of goals and not their counts: a single goal of 20 spots
    // takes "goal:".
    std::string line = Localize(goalTexts.size() == 1 ? "goal:" : "goals:") + " ";
    if (isVersusLevel)
        line += Localize("be the first to") + " ";
    return line + Text::Join(goalTexts, " + ");
}

} // namespace

// The sentence is put together in English and localised whole, so that each language can order it its own way.
std::string LevelDataManager::GetLevelGoalText(const std::string& goalFlavor, unsigned goalCount, bool isVersusLevel) {
    const auto [verb, noun, nouns] = WordingOf(goalFlavor, isVersusLevel);
    // For "zapspots" the keys are "zap 1 spot" and "zap 2 spots" whatever goalCount is, so the
    // tables need one pair for each flavour and not one for each number.
    return Localize(verb + " 1 " + noun, verb + " 2 " + nouns, goalCount);
}

std::string LevelDataManager::GetLevelGoalText(const LevelGoalSpec& levelGoalSpec, bool isVersusLevel,
                                               bool suppressVersusLevelSkillAdjust) const {
    // All four conditions must hold before the stored count is replaced. One of them is the
    // manager's current source, so the same level can give another text after the source has
    // changed.
    const bool followsSkill = isVersusLevel && levelGoalSpec.flavor == "zapspots" &&
                              levelDataSource == levelSources::zapbot1 && !suppressVersusLevelSkillAdjust;
    unsigned count = levelGoalSpec.count;
    if (followsSkill)
        count = GameManager::GetZapbotSkillLevelGoalCount(count, GameManager::GetZapbotSkillLevel());
    return GetLevelGoalText(levelGoalSpec.flavor, count, isVersusLevel);
}

std::string LevelDataManager::GetLevelGoalSummaryText(const LevelData& levelData,
                                                      bool suppressVersusLevelSkillAdjust) const {
    std::vector<std::string> goalTexts;
    for (const LevelGoalSpec& goal : levelData.Goals()) {
        // A track car goal shows the laps when the level is a race of two cars, and its own count
        // otherwise. That last case passes false even for a versus level, because true would
        // select the lap wording for what is a number of cars.
        if (goal.flavor != "trackcar")
            goalTexts.push_back(GetLevelGoalText(goal, levelData.IsVersus(), suppressVersusLevelSkillAdjust));
        else if (const unsigned lapCount = GetVersusTrackCarLevelDataLapCount(levelData))
            goalTexts.push_back(GetLevelGoalText(goal.flavor, lapCount, true));
        else
            goalTexts.push_back(GetLevelGoalText(goal.flavor, goal.count, false));
    }
    return goalTexts.empty() ? "" : GoalsLine(goalTexts, levelData.IsVersus());
}

std::string LevelDataManager::GetGenericLevelGoalSummaryText(const LevelData& levelData) const {
    const std::string line = GetLevelGoalSummaryText(levelData, false);
    // Counted rather than just detected, because the note has a singular and a plural: goals on
    // "red" and "blue" in a scrambled level give "(goal colors change each play)".
    const auto colorGoalCount = std::ranges::count_if(
        levelData.Goals(), [](const LevelGoalSpec& goal) { return IsPlayableColor(Text::ToLower(goal.flavor)); });
    if (!levelData.colorScramble || colorGoalCount == 0)
        return line;
    return line + " " +
           Localize(colorGoalCount == 1 ? "(goal color changes each play)" : "(goal colors change each play)");
}

std::string
LevelDataManager::GetZapbot1GenericLevelGoalSummaryText(const std::vector<std::string>& skillLevelGoalParts) {
    const std::string counts = Text::Join(skillLevelGoalParts, " <color=#888888>/</color> ");
    // Where the number stands is the language's business: each puts a lone 2 there.
    static const Regex loneTwo(R"(\b2\b)");
    // The sentence is made with the number 2 so that the pattern has something to find. With the
    // parts 10, 20 and 30, "zap 2 spots" becomes "zap 10 / 20 / 30 spots", colour markup left
    // aside. The word boundaries keep the pattern from matching the 2 inside a number such as 12.
    return GoalsLine({loneTwo.Replace(GetLevelGoalText("zapspots", 2, true), counts)}, true);
}

} // namespace flonk
