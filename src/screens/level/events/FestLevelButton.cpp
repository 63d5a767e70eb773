/*
 * Ties the general coin counter to the fest by handing it the fest's manager.
 */
#include "screens/level/events/FestLevelButton.h"

#include "events/coins/FestManager.h"
#include "hub/GameManager.h"

namespace flonk {

void FestLevelButton::Init(Ref<Board> owner, VoidDelegate onPress) {
    ShowCoins(GameManager::GetFestManager(), std::move(owner), std::move(onPress));
}

} // namespace flonk
