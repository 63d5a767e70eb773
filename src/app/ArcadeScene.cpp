/*
 * Registers the minigame classes as templates and fills the arcade scene's root with its manager,
 * screen and curtain.
 */
#include "app/ArcadeScene.h"

#include "app/MenuPreload.h"
#include "arcade/ArcadeUI.h"
#include "arcade/bugs/MiniGame1.h"
#include "arcade/marbles/MiniGame2.h"
#include "arcade/pong/MiniGame3.h"
#include "arcade/ski/MiniGame4.h"
#include "engine/scene/Templates.h"
#include "kit/Curtain.h"
#include "server/WebManager.h"

namespace flonk {

// ArcadeUI puts the same names together from a number, so a name changed here must change in its
// MiniGameName too.
void RegisterMiniGameTemplates() {
    Templates::Register<MiniGame1>("minigame1");
    Templates::Register<MiniGame2>("minigame2");
    Templates::Register<MiniGame3>("minigame3");
    Templates::Register<MiniGame4>("minigame4");
}

void BuildArcadeScene(Node& root) {
    root.Add<WebManager>("webManager");
    root.Add<ArcadeUI>("arcadeUI");
    root.Add<Curtain>("curtainPanel");
    PreloadOnceShown({"arcade/", "icons/", "cards/", "kit/", "prizes/", "powerups/"},
                     {"arcade/", "prizes/", "powerups/"}); // the games' pieces and the prizes they carry
}

} // namespace flonk
