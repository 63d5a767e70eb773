/*
 * Decides whether a feature is open from the level the player has reached in the main chapters,
 * and prepares the announcement of a newly opened pack. Loading flattens the packs into a map from
 * feature key to unlock level and remembers one pending pack. IsFeatureUnlocked compares that map
 * with current progress, while GetFanfareSpec reloads first if progress has moved since the last
 * load.
 */
#include "hub/unlocks/UnlockableFeatureManager.h"

#include "engine/base/Log.h"
#include "engine/data/Resources.h"
#include "hub/GameManager.h"
#include "hub/language/Localize.h"
#include "hub/levels/LevelSource.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

using levelSources::mainChapters;

void UnlockableFeaturePack::Fields(FieldVisitor& field) {
    field("unlockLevelNumber", unlockLevelNumber);
    field("flavor", flavor);
    field("desc", desc);
    field("detail", detail);
    field("featureNames", featureNames);
}

// Loading reads the player's progress, so the player data must be available from GameManager
// before this is constructed.
UnlockableFeatureManager::UnlockableFeatureManager() {
    LoadListFromResources();
}

bool UnlockableFeatureManager::IsFeatureUnlocked(const std::string& unlockableFlavor,
                                                 const std::string& featureName) const {
    if (GameManager::IsInfiniKeysEnabled())
        return true;
    const auto found = featureNameMap.find(GetFeatureNameMapKey(unlockableFlavor, featureName));
    // Progress is read afresh, so a feature opens as soon as its level is reached, without waiting
    // for a reload. One listed at level 10 is closed at 9 and open at 10.
    return found != featureNameMap.end() &&
           GameManager::GetPlayerDataManager().GetMaxUnlockedLevelNumber(mainChapters) >= found->second;
}

std::optional<FanfareSpec> UnlockableFeatureManager::GetFanfareSpec() {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    if (player.GetMaxUnlockedLevelNumber(mainChapters) != savedMaxUnlockedLevelNumber)
        LoadListFromResources();
    const auto pack = std::exchange(newPack, {});
    if (!pack)
        return {};
    // Recording the level stops the next load from choosing this pack again, and the test keeps an
    // already higher record from being lowered.
    if (player.GetUnlockedFeaturePackLevelNumber(mainChapters) < pack->unlockLevelNumber)
        player.SetUnlockedFeaturePackLevelNumber(mainChapters, pack->unlockLevelNumber);
    return FanfareSpec{pack->flavor, Localize(pack->desc), Localize(pack->detail)};
}

std::string UnlockableFeatureManager::GetFeatureNameMapKey(const std::string& flavor, const std::string& featureName) {
    return flavor + "." + featureName;
}

void UnlockableFeatureManager::LoadListFromResources() {
    const PlayerDataManager& player = GameManager::GetPlayerDataManager();
    const unsigned announcedLevel = player.GetUnlockedFeaturePackLevelNumber(mainChapters);
    savedMaxUnlockedLevelNumber = player.GetMaxUnlockedLevelNumber(mainChapters);
    featureNameMap.clear();
    newPack.reset();
    for (const auto& pack : Resources::LoadAll<UnlockableFeaturePack>("UnlockableFeatures")) {
        if (pack->featureNames.empty())
            continue;
        for (const std::string& name : pack->featureNames) {
            const std::string key = GetFeatureNameMapKey(pack->flavor, name);
            // The first pack to list a key sets its level, and a later duplicate is logged and
            // ignored.
            if (!featureNameMap.emplace(key, pack->unlockLevelNumber).second)
                Log("***UnlockableFeatureManager.LoadListFromResources duplicate feature {}", key);
        }
        // The pack must lie above the announced level and within progress: with 5 announced and
        // progress at 12, a pack at 10 qualifies, but those at 5 and 15 do not.
        if (announcedLevel < pack->unlockLevelNumber && pack->unlockLevelNumber <= savedMaxUnlockedLevelNumber)
            newPack = *pack;
    }
}

} // namespace flonk
