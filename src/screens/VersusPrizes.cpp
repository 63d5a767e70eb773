/*
 * Maps a skill level to its prize names; anything but "hard" or "medium" gets the last list, which
 * gains "arcadetoken" only while the arcade is open.
 */
#include "screens/VersusPrizes.h"

#include "hub/player/ArcadeAccess.h"

namespace flonk {

std::vector<std::string> GetVersusPrizeNames(const std::string& skillLevel) {
    if (skillLevel == "hard")
        return {"szap", "hvzap", "dzap", "bonusmoves5"};
    if (skillLevel == "medium")
        return {"vzap", "hzap", "azap", "extralife"};
    std::vector<std::string> names{"itemzap", "shuffle", "swap"};
    if (ArcadeAccess::IsOpen())
        names.emplace_back("arcadetoken");
    return names;
}

} // namespace flonk
