#include "app/Game.h"

#include "app/LevelScene.h"
#include "engine/scene/Stage.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "items/ItemTemplates.h"

namespace flonk {

void SetUpGame() {
    RegisterItemTemplates();
    Stage::Register(sceneNames::level, BuildLevelScene);
    GameManager::Build();
}

void StartGame() {
    SetUpGame();
    if (Stage::CanLoad(sceneNames::home))
        Stage::Load(sceneNames::home);
}

} // namespace flonk
