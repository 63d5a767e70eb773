/*
 * Builds the record of a try around the level's standing at that moment.
 */
#include "hub/player/LevelTrySpec.h"

#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

// The parameters have been moved from by the time of the look-up, so `this->` is needed to read
// the members instead.
LevelTrySpec::LevelTrySpec(std::string dataSourceName, std::string levelId, std::string result)
    : dataSourceName(std::move(dataSourceName)), levelId(std::move(levelId)), result(std::move(result)),
      oldCompletionSpec(
          GameManager::GetPlayerDataManager().GetLevelCompletionSpec(this->dataSourceName, this->levelId)) {}

} // namespace flonk
