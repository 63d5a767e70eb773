/*
 * Fills a full and an in-game list of powerups from the resources on first request, and answers
 * lookups by name from the full one, which the load itself also searches for duplicates.
 */
#include "hub/player/PowerupDataManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/data/Resources.h"

namespace flonk {

void PowerupData::Fields(FieldVisitor& field) {
    field("internalName", internalName);
    field("displayName", displayName);
    field("desc", desc);
    field("guide", guide);
    field("tier", tier);
    field("seq", seq);
    field("scoreValue", scoreValue);
}

const std::vector<PowerupData>& PowerupDataManager::GetPowerupList(bool exclNonGamePowerups) {
    // The flag is set before the load, because the load's own duplicate check comes back here
    // through GetPowerupData and would otherwise start another load without end.
    if (!std::exchange(loaded, true))
        LoadPowerupListFromResources();
    return exclNonGamePowerups ? inGamePowerupList : powerupList;
}

const PowerupData* PowerupDataManager::GetPowerupData(const std::string& powerupName) {
    const std::vector<PowerupData>& all = GetPowerupList(false);
    const auto found = std::ranges::find(all, powerupName, &PowerupData::internalName);
    return found == all.end() ? nullptr : &*found;
}

std::string PowerupDataManager::GetPowerupGuide(const std::string& powerupName) {
    const PowerupData* powerup = GetPowerupData(powerupName);
    return powerup ? powerup->guide : "";
}

void PowerupDataManager::LoadPowerupListFromResources() {
    auto assets = Resources::LoadAll<PowerupData>("Powerups");
    // The sort is stable, so powerups with equal seq keep their loaded order, and of two with one
    // internalName the lower seq is kept.
    std::ranges::stable_sort(assets, {}, &PowerupData::seq);
    for (const auto& powerup : assets) {
        if (IsValidPowerupName(powerup->internalName)) {
            Log("***PowerupDataManager.LoadPowerupListFromResources duplicate powerup {}", powerup->internalName);
            continue;
        }
        powerupList.push_back(*powerup);
        if (powerup->scoreValue >= 0)
            inGamePowerupList.push_back(*powerup);
    }
}

} // namespace flonk
