#include "screens/VersusPrizes.h"

#include "hub/GameManager.h"
#include "hub/player/PlayerDataManager.h"

namespace flonk {

std::vector<std::string> GetVersusPrizeNames(const std::string& skillLevel) {
    if (skillLevel == "hard")
        return {"szap", "hvzap", "dzap", "bonusmoves5"};
    if (skillLevel == "medium")
        return {"vzap", "hzap", "azap", "extralife"};
    std::vector<std::string> names{"itemzap", "shuffle", "swap"};
    if (GameManager::IsInfiniKeysEnabled() ||
        GameManager::GetPlayerDataManager().IsUnlockableComplete("arcade", "arcadetoken"))
        names.emplace_back("arcadetoken");
    return names;
}

} // namespace flonk
