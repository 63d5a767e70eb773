/*
 * Answers a board's questions about its level by asking GameManager on each call; no copy is kept
 * here that could go stale.
 */
#include "board/BoardProtocol.h"

#include "hub/GameManager.h"
#include "hub/levels/LevelData.h"

namespace flonk {

std::string BoardProtocol::GetLevelDataSourceName() const {
    return GameManager::GetLevelDataSource();
}

unsigned BoardProtocol::GetLevelNumber() const {
    return GameManager::GetLevelNumber();
}

std::string BoardProtocol::GetLevelId() const {
    const auto level = GetLevelData();
    // Without level data the id is empty.
    return level ? level->levelId : "";
}

std::shared_ptr<const LevelData> BoardProtocol::GetLevelData() const {
    return GameManager::GetLevelData();
}

} // namespace flonk
