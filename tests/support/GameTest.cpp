#include "support/GameTest.h"

#include "app/Game.h"
#include "engine/data/Resources.h"
#include "engine/platform/FileWriter.h"
#include "engine/platform/Files.h"

namespace flonk {

// The shipped calendar runs some event at every date; a test that wants one writes its own.
GameTest::GameTest()
    : hiddenFolders{"FestSpecs", "StickerPartySpecs", "PowerupPartySpecs", "PrizeGridEventSpecs",
                    "PrizeLadderEventSpecs"} {
    SetUpWithAssets();
}

void GameTest::Restart(double secondsAway) {
    options.headlessDate = DateTime::UtcNow().AddSeconds(secondsAway);
    RestartEngine();
    SetUpWithAssets();
}

void GameTest::SetUpWithAssets() {
    Resources::AddOverlay(TempPath("assets"));
    for (const std::string& folder : hiddenFolders)
        Resources::HideShipped(folder);
    SetUpGame();
    // A test that reads or damages the data folder finds on disk what the start wrote, and nothing still on its way.
    FileWriter::Flush();
}

void GameTest::WriteAsset(const std::string& file, const std::string& text) {
    const std::string path = TempPath("assets/" + file);
    Files::CreateFolder(path.substr(0, path.rfind('/')));
    Files::Write(path, text);
}

void GameTest::HideShippedAssets(const std::string& folder) {
    hiddenFolders.push_back(folder);
    Resources::HideShipped(folder);
}

} // namespace flonk
