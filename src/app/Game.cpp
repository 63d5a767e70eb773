#include "app/Game.h"

#include "engine/scene/Stage.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"

namespace flonk {

void SetUpGame() {
    GameManager::Build();
}

void StartGame() {
    SetUpGame();
    if (Stage::CanLoad(sceneNames::home))
        Stage::Load(sceneNames::home);
}

} // namespace flonk
