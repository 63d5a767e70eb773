/*
 * Converts between these flags and the player's cloud record for a level.
 */
#include "screens/cards/cloud/LevelFlags.h"

#include "foundation/utils/Utils.h"
#include "hub/GameManager.h"
#include "server/CloudDataManager.h"

namespace flonk {

LevelFlags LevelFlags::Load(const std::string& levelId) {
    const auto record = GameManager::GetCloudDataManager().GetCloudLevelFlagSpec(levelId);
    // No record reads the same as a record with no flags set.
    if (!record)
        return {};
    return {record->flagBrokenLevel, record->flagNaughtyLevel, record->flagNaughtyPlayer};
}

// Writes all three flags together, so call it on a complete set, not on one changed flag.
void LevelFlags::Store(const std::string& levelId) const {
    GameManager::GetCloudDataManager().SetCloudLevelFlagSpec(levelId, brokenLevel, naughtyLevel, naughtyPlayer,
                                                             Utils::GetLocalTimestamp());
}

} // namespace flonk
