/*
 * Sorts tips into open and locked lists by the player's progress in the main chapters, picks tips
 * for a level and prepares the announcement of a newly opened pack. The lists, the index map and
 * the pending pack are rebuilt together by LoadTipPanelListFromResources, at construction and when
 * GetFanfareSpec sees that progress has changed. Tip choices read the lists as last loaded, so
 * progress made since then shows up after the next GetFanfareSpec call.
 */
#include "hub/unlocks/TipPanelManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/Resources.h"
#include "engine/data/Text.h"
#include "engine/scene/Templates.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelDataManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

namespace {

using levelSources::mainChapters;
using Names = std::vector<std::string>;

// A tip about one of the features goes to the front, and the feature needs no other.
void OfferTip(const std::string& tip, Names& features, Names& chosen) {
    // Just the tip is lowercased, so feature names must already be lowercase to match. With
    // features "magnet" and "disc", a tip called "TipPanelBMagnet" takes "magnet" and leaves
    // "disc" for a later tip.
    const std::string lowercase = Text::ToLower(tip);
    const auto feature =
        std::ranges::find_if(features, [&](const std::string& name) { return lowercase.ends_with(name); });
    if (feature == features.end())
        return;
    features.erase(feature);
    // Inserting at the front means that the feature tip offered last ends up first.
    chosen.insert(chosen.begin(), tip);
}

// A name without a template is logged and skipped, so the result can be shorter than the list of
// names, or empty.
TipPanelManager::TemplateList FindTemplates(const Names& tips) {
    TipPanelManager::TemplateList templates;
    for (const std::string& tip : tips) {
        if (const ObjectTemplate* found = Templates::Find(tip))
            templates.push_back(found);
        else
            LogError("***TipPanelManager has no template {}", tip);
    }
    return templates;
}

} // namespace

void TipPanelPack::Fields(FieldVisitor& field) {
    field("unlockLevelNumber", unlockLevelNumber);
    field("desc", desc);
    field("tipPanelTemplates", tipPanelTemplates);
}

TipPanelManager::TipPanelManager() {
    LoadTipPanelListFromResources();
}

TipPanelManager::TemplateList
TipPanelManager::GetTipPanelTemplateList(const std::optional<Names>& levelSpecificFeatureNames,
                                         bool levelSpecificFeaturesOnly) const {
    if (!levelSpecificFeatureNames)
        return FindTemplates(unlockedTipPanelTemplates);
    Names features = *levelSpecificFeatureNames;
    Names chosen;
    for (const std::string& tip : unlockedTipPanelTemplates) {
        if (!levelSpecificFeaturesOnly || tip.starts_with("TipPanelA"))
            chosen.push_back(tip);
        else
            OfferTip(tip, features, chosen);
    }
    // Locked tips are offered after the open ones, so under levelSpecificFeaturesOnly a feature
    // already served by an open tip does not reveal a locked one.
    for (const std::string& tip : lockedTipPanelTemplates)
        OfferTip(tip, features, chosen);
    return FindTemplates(chosen);
}

const ObjectTemplate* TipPanelManager::GetRandomTipPanelTemplate(unsigned levelNumber) const {
    std::optional<Names> features;
    // Level 0, or a level without data, leaves the features unset, and the choice is then among
    // all the open tips.
    if (const auto level = levelNumber != 0 ? GameManager::GetLevelDataManager().GetLevelData(levelNumber) : nullptr)
        features = LevelDataManager::GetLevelUnlockableFeatureList(*level);
    const TemplateList tips = GetTipPanelTemplateList(features, features.has_value());
    if (tips.empty())
        return nullptr;
    // The first tip is drawn only when there is no other.
    return tips.size() == 1 ? tips.front() : tips[Random::Int(1, static_cast<int>(tips.size()))];
}

std::optional<FanfareSpec> TipPanelManager::GetFanfareSpec() {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    if (player.GetMaxUnlockedLevelNumber(mainChapters) != savedMaxUnlockedLevelNumber)
        LoadTipPanelListFromResources();
    // Taking the pack out empties newPack, so a second call returns nothing until a reload finds
    // another pack.
    const auto pack = std::exchange(newPack, {});
    if (!pack)
        return {};
    // The stored level is only ever raised here. It is what keeps a later load from announcing the
    // same pack again.
    if (player.GetUnlockedTipPackLevelNumber(mainChapters) < pack->unlockLevelNumber)
        player.SetUnlockedTipPackLevelNumber(mainChapters, pack->unlockLevelNumber);
    const auto tipCount = static_cast<unsigned>(pack->tipPanelTemplates.size());
    return FanfareSpec{"tippanel", Localize("a new gameplay tip unlocked", "2 new gameplay tips unlocked", tipCount),
                       Localize(pack->desc)};
}

void TipPanelManager::LoadTipPanelListFromResources() {
    const PlayerDataManager& player = GameManager::GetPlayerDataManager();
    const unsigned announcedLevel = player.GetUnlockedTipPackLevelNumber(mainChapters);
    savedMaxUnlockedLevelNumber = player.GetMaxUnlockedLevelNumber(mainChapters);
    // Loading appends to these lists, so without clearing them a reload would hold the tips twice.
    unlockedTipPanelTemplates.clear();
    lockedTipPanelTemplates.clear();
    tipPackUnlockIndexMap.clear();
    newPack.reset();
    for (const auto& pack : Resources::LoadAll<TipPanelPack>("TipPanels")) {
        const Names& tips = pack->tipPanelTemplates;
        if (tips.empty())
            continue;
        // The count is taken before this pack's tips are added. With 3 tips at level 0, 2 at level
        // 10 and 1 at level 20, and progress at 10, the map holds 10 to 3 and 20 to 5.
        if (pack->unlockLevelNumber != 0)
            tipPackUnlockIndexMap[pack->unlockLevelNumber] = GetUnlockedTipPanelCount();
        const bool isOpen = pack->unlockLevelNumber <= savedMaxUnlockedLevelNumber;
        Names& list = isOpen ? unlockedTipPanelTemplates : lockedTipPanelTemplates;
        list.insert(list.end(), tips.begin(), tips.end());
        // A pack at level 0 cannot pass this strict test, so it is open without an announcement.
        // If the announced level is 5 and progress is 20, packs at 10 and 20 both pass and the one
        // loaded later stays.
        if (isOpen && pack->unlockLevelNumber > announcedLevel)
            newPack = *pack;
    }
}

} // namespace flonk
