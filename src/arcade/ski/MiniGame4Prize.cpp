/*
 * A marker that looks the same whether it holds a prize or not, until Uncover swaps its picture.
 */
#include "arcade/ski/MiniGame4Prize.h"

#include "arcade/frame/MiniGamePrizes.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"

namespace flonk {

// The name is fixed here, and an empty one makes the marker a decoy for good.
MiniGame4Prize::MiniGame4Prize(std::string prize)
    : PhysicsBody({.colliders = {Collider::Circle(0.4f)}, .isTrigger = true}), prizeName(std::move(prize)) {
    prizeSpriteRenderer = Add<SpriteRenderer>("prizeSpriteRenderer", Sprite("arcade/marker"), layers::spots);
}

void MiniGame4Prize::Uncover() {
    if (prizeName.empty())
        prizeSpriteRenderer->sprite = Sprite("arcade/decoy");
    else
        ShowPrize(*prizeSpriteRenderer, prizeName, 0.9f);
}

} // namespace flonk
