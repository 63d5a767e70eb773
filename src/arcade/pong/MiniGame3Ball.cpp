/*
 * A ball that corrects its own velocity on every fixed step, and asks the game for a sound when it
 * hits something solid other than a brick.
 */
#include "arcade/pong/MiniGame3Ball.h"

#include "arcade/pong/MiniGame3.h"
#include "arcade/pong/MiniGame3Brick.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr float minAbsVX = 3;
constexpr float minAbsVY = 4;
constexpr float minSqMag = 80;
constexpr float maxSqMag = 160;

// Keeps the direction: -1 with a least of 3 becomes -3. A speed of 0 counts as positive.
float AtLeast(float speed, float least) {
    return std::abs(speed) >= least ? speed : speed >= 0 ? least : -least;
}

} // namespace

MiniGame3Ball::MiniGame3Ball(Ref<MiniGame3> game)
    : PhysicsBody({.motion = Motion::Free, .colliders = {Collider::Circle(0.25f)}, .restitution = 0.9f}),
      miniGame(game) {
    Add<SpriteRenderer>("ballSpriteRenderer", Sprite("arcade/ball"), layers::pellets);
}

void MiniGame3Ball::OnFixedStep() {
    // With both parts raised first, the square is at least 9 + 16 = 25, so the division below
    // cannot be by zero. From (3, 4) the factor is 80 / 25 = 3.2, giving (9.6, 12.8) with square
    // 256; the next step scales by 160 / 256 to (6, 8), which is within range.
    const Vec2 velocity{AtLeast(Velocity().x, minAbsVX), AtLeast(Velocity().y, minAbsVY)};
    const float sqMag = velocity.x * velocity.x + velocity.y * velocity.y;
    // Scaling by the squares overshoots, and settles within a step or two.
    SetVelocity(velocity * (std::clamp(sqMag, minSqMag, maxSqMag) / sqMag));
}

void MiniGame3Ball::OnContact(Ref<PhysicsBody> other) {
    // Bricks are left out because BrickTrigger plays their sound.
    if (!other->IsTrigger() && !other.As<MiniGame3Brick>().IsReadable())
        miniGame->PlaySoundBallHit();
}

} // namespace flonk
