/*
 * Wipes the per-level counts when an event starts with no count text stored under its name, and
 * otherwise keeps them.
 */
#include "events/coins/LevelEventManager.h"

#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

void LevelEventManager::InitActiveEvent() {
    PlayerDataManager& player = GameManager::GetPlayerDataManager();
    const bool isSeenForTheFirstTime = player.GetFestCoinCountString(ActiveName()).empty();
    if (isSeenForTheFirstTime)
        player.ClearAllLevelFestCoinCounts(ActiveName());
}

} // namespace flonk
