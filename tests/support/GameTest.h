#pragma once

#include <string>
#include <vector>

#include "hub/GameManager.h"
#include "support/EngineTest.h"

namespace flonk {

// The game at its first start: the hub is built, every template and scene is registered, and an empty scene is open.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Quits, and starts again that many seconds later: only the files are left.
    void Restart(double secondsAway = 0);

    // Lays a file ("Levels/LevelSuiteMC001.json") over the game's assets. What the hub reads while it is built
    // (themes, packs, the English table) shows after a Restart.
    void WriteAsset(const std::string& file, const std::string& text);

    // Leaves a folder of assets with nothing but what WriteAsset puts there.
    void HideShippedAssets(const std::string& folder);

private:
    void SetUpWithAssets();

    std::vector<std::string> hiddenFolders;
};

} // namespace flonk
