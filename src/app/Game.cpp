#include "app/Game.h"

#include "engine/scene/Stage.h"
#include "hub/GameManager.h"
#include "hub/SceneNames.h"
#include "items/ItemTemplates.h"

namespace flonk {

void SetUpGame() {
    RegisterItemTemplates();
    GameManager::Build();
}

void StartGame() {
    SetUpGame();
    if (Stage::CanLoad(sceneNames::home))
        Stage::Load(sceneNames::home);
}

} // namespace flonk
