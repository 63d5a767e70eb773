#pragma once

#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

// The arcade, and with it the winning of tokens, opens at the end of the first chapter.
namespace flonk::ArcadeAccess {

inline bool IsOpen() {
    return GameManager::GetPlayerDataManager().IsUnlockableComplete("arcade", "arcadetoken") ||
           GameManager::IsInfiniKeysEnabled();
}

inline void Unlock() {
    GameManager::GetPlayerDataManager().SetUnlockableIsComplete("arcade", "arcadetoken");
}

} // namespace flonk::ArcadeAccess
