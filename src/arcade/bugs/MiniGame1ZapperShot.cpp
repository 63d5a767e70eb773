/*
 * Flickers as it flies, and at its first contact destroys itself and reports to the game what it
 * touched.
 */
#include "arcade/bugs/MiniGame1ZapperShot.h"

#include "arcade/bugs/MiniGame1.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {

MiniGame1ZapperShot::MiniGame1ZapperShot(Ref<MiniGame1> game, const std::string& colorString)
    : PhysicsBody({.motion = Motion::Free, .colliders = {Collider::Circle(0.25f)}, .isTrigger = true}), miniGame(game),
      color(ItemThemeManager::GetColorClassFromString(colorString)) {
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/shot"), layers::spots);
    spriteRenderer->SetScale(1.35f);
}

void MiniGame1ZapperShot::OnFixedStep() {
    constexpr float flickerRate = 7;
    // The blend runs from 0 to 1 and back at 7 a second, so a flicker takes 2/7 of a second.
    spriteRenderer->color = Lerp(color, Color::White(), PingPong(static_cast<float>(Time::Now()) * flickerRate, 1));
}

void MiniGame1ZapperShot::OnContact(Ref<PhysicsBody> other) {
    // A further contact after the first is ignored, so a shot hits one thing at most.
    if (IsDestroyed())
        return;
    Destroy();
    miniGame->ShotTrigger(other);
}

} // namespace flonk
