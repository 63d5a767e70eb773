/*
 * Hands the engine its templates and scene builders, then builds the hub; starting the game adds a
 * load of the home scene. A scene is registered as a function of its root node, so registering one
 * builds nothing of it yet.
 */
#include "app/Game.h"

#include "app/ArcadeScene.h"
#include "app/EditLevelScene.h"
#include "app/LevelScene.h"
#include "app/MenuPreload.h"
#include "developer/DeveloperTools.h"
#include "developer/screens/DeveloperUI.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Templates.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "items/ItemTemplates.h"
#include "screens/cards/LoadingUI.h"
#include "screens/home/HomeUI.h"
#include "screens/tips/Tip.h"

namespace flonk {

void SetUpGame() {
    RegisterItemTemplates();
    RegisterMiniGameTemplates();
    Tip::RegisterTemplates();
    // The name comes from ILoadingScreen, so code can find the screen without knowing LoadingUI.
    Templates::Register<LoadingUI>(ILoadingScreen::templateName);
    Stage::Register(sceneNames::home, [](Node& root) {
        root.Add<HomeUI>("homeUI");
        DeveloperTools::AddToHome(root);
        PreloadOnceShown({"home/", "icons/", "cards/", "kit/", "powerups/", "prizes/", "board/zapped"});
    });
    Stage::Register(sceneNames::level, BuildLevelScene);
    Stage::Register(sceneNames::arcade, BuildArcadeScene);
    Stage::Register(DeveloperTools::sceneName, [](Node& root) { root.Add<DeveloperUI>("developerUI"); });
    Stage::Register(sceneNames::editor, BuildEditLevelScene);
    GameManager::Build();
}

void StartGame() {
    // Goes first, because the home scene is loaded by the name that this registers.
    SetUpGame();
    Stage::Load(sceneNames::home);
}

} // namespace flonk
