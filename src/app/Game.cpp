#include "app/Game.h"

#include "engine/scene/Stage.h"
#include "hub/SceneNames.h"

namespace flonk {

void SetUpGame() {}

void StartGame() {
    SetUpGame();
    if (Stage::CanLoad(sceneNames::home))
        Stage::Load(sceneNames::home);
}

} // namespace flonk
