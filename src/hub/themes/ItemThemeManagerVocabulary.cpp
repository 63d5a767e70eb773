#include <algorithm>

#include "engine/data/Text.h"
#include "hub/language/Localize.h"
#include "hub/themes/ItemThemeManager.h"
#include "hub/themes/ItemVocabulary.h"
#include "hub/themes/KindTraits.h"

namespace flonk {
namespace {

const std::map<std::string, Color> colorMap{
    {"red", {1, 0.17f, 0.2f}},        {"orange", {0.96f, 0.57f, 0.19f}}, {"yellow", {0.94f, 0.9f, 0.2f}},
    {"green", {0.25f, 0.87f, 0.15f}}, {"blue", {0.36f, 0.53f, 1}},       {"purple", {0.89f, 0.36f, 1}},
    {"white", Color::White()},        {"gray", Color::Gray(0.6f)},       {"black", Color::Black()},
};

// The score table: each zap item zapped on its own, and each pair of them combined. Players know these numbers, so
// they stay as they are; each pair is listed in one order only. A kind that combines as another has a score of its own
// here, and takes the other's pair scores unless its pairs are listed too.
const std::map<std::string, int> zapCombineScores{
    {"tzap", 2000},        {"hzap", 3000},         {"vzap", 3000},       {"azap", 4000},         {"dzap", 4000},
    {"hvzap", 4000},       {"szap", 5000},         {"tzap+tzap", 4000},  {"tzap+hzap", 5000},    {"tzap+vzap", 5000},
    {"tzap+azap", 6000},   {"tzap+dzap", 7000},    {"tzap+hvzap", 7000}, {"hzap+hzap", 10000},   {"hzap+vzap", 10000},
    {"vzap+vzap", 10000},  {"azap+hzap", 15000},   {"azap+vzap", 15000}, {"hzap+hvzap", 20000},  {"vzap+hvzap", 20000},
    {"hzap+dzap", 20000},  {"vzap+dzap", 20000},   {"azap+azap", 20000}, {"azap+hvzap", 25000},  {"azap+dzap", 25000},
    {"hvzap+dzap", 30000}, {"hvzap+hvzap", 30000}, {"dzap+dzap", 30000}, {"szap+symbol", 10000}, {"szap+tzap", 20000},
    {"szap+hzap", 30000},  {"szap+vzap", 30000},   {"szap+azap", 40000}, {"szap+dzap", 50000},   {"szap+hvzap", 50000},
    {"szap+szap", 60000},
};

// An English name, whose plural adds an "s" unless it is given.
struct Noun {
    std::string singular;
    std::string plural;

    std::string Say(bool isPlural, bool suppressLocalization) const {
        const std::string english = !isPlural ? singular : plural.empty() ? singular + "s" : plural;
        return suppressLocalization ? english : Localize(english);
    }
};

// The names of the goals that are not named after a kind.
const std::map<std::string, Noun> goalNouns{
    {"zapspots", {"zapped spot"}},
    {"zapglitter", {"glitter item"}},
    {"grillcascade", {"grill"}},
    {"grillnocascade", {"lockgrill"}},
    {"grilltogglecascade", {"swivel grill"}},
    {"magnetitem", {"feed items to magnets", "feed items to magnets"}},
    {"zapgarage", {"zap cars in garage", "zap cars in garage"}},
    {"score", {"score", "score"}},
};

// A flavour without a name of its own is called after what stands beside "symbol" in it: "symbolred" is a "red item".
Noun ItemNoun(const std::string& itemFlavor) {
    if (const ItemKind* kind = FindItemKind(itemFlavor); kind && !kind->displayName.empty())
        return {std::string(kind->displayName), std::string(kind->irregularPlural)};
    const auto pieces = Text::Split(Text::Replace(itemFlavor, "symbol", "\n"), '\n', Text::EmptyPieces::Drop);
    return {pieces.size() == 1 ? pieces.front() + " item" : "item"};
}

} // namespace

Color ItemThemeManager::GetColorClassFromString(const std::string& colorString) {
    const auto found = colorMap.find(colorString);
    return found == colorMap.end() ? Color::Gray(0.5f) : found->second;
}

std::vector<std::string> ItemThemeManager::GetItemRequiresColorFlavorList() {
    std::vector<std::string> flavors;
    for (const RegisteredItemKind& kind : RegisteredItemKinds())
        if (kind.traits.hasColor)
            flavors.push_back(kind.flavor);
    return flavors;
}

bool ItemThemeManager::ItemRequiresColorAttribute(const std::string& itemFlavor) {
    return TraitsOf(itemFlavor).hasColor;
}

bool ItemThemeManager::IsMatchablePlayerItemFlavor(const std::string& flavor) {
    return ItemRequiresColorAttribute(flavor) && flavor != "randomitem";
}

std::string ItemThemeManager::GetItemDisplayName(const std::string& itemFlavor, bool isPlural,
                                                 bool suppressLocalization) {
    return ItemNoun(itemFlavor).Say(isPlural, suppressLocalization);
}

std::string ItemThemeManager::GetItemGoalDisplayName(const std::string& itemGoalName, bool isPlural,
                                                     bool suppressLocalization) {
    const auto listed = goalNouns.find(itemGoalName);
    return (listed != goalNouns.end() ? listed->second : ItemNoun(itemGoalName)).Say(isPlural, suppressLocalization);
}

int ItemThemeManager::GetZapCombineScoreValue(const std::string& zapComboFlavor) {
    const auto found = zapCombineScores.find(zapComboFlavor);
    return found == zapCombineScores.end() ? 0 : found->second;
}

int ItemThemeManager::GetItemZapCombineScoreValue(const std::string& sourceFlavor, const std::string& targetFlavor) {
    if (targetFlavor.empty())
        return GetZapCombineScoreValue(sourceFlavor);
    const auto pairScore = [](const std::string& one, const std::string& other) {
        return std::max(GetZapCombineScoreValue(one + "+" + other), GetZapCombineScoreValue(other + "+" + one));
    };
    const int listed = pairScore(sourceFlavor, targetFlavor);
    return listed != 0 ? listed : pairScore(CombinesAs(sourceFlavor), CombinesAs(targetFlavor));
}

} // namespace flonk
