/*
 * Moves the skier down the slope one fixed step at a time, from the top again after each run, with
 * a speed that builds up by itself and drops at trees. StandAtTop must come before the first Ski,
 * as it sets the place and the starting speed.
 */
#include "arcade/ski/MiniGame4Skier.h"

#include "arcade/frame/MiniGame.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr float skierMinMoveSpeed = 0.5f;
constexpr float skierMaxMoveSpeed = 4.5f;
constexpr float skierTreeDamperFactor = 0.2f;
constexpr float skierAccelFactor = 1.02f;
constexpr float skierHorizRangeDelta = 9;
constexpr float skierHalfWidth = 0.5f;
constexpr float skierMinY = -6;
constexpr float skierMoveTolerance = 0.2f;
constexpr float skierTurnSpeed = 10;

} // namespace

MiniGame4Skier::MiniGame4Skier(Callback<Ref<PhysicsBody>> onContact)
    : PhysicsBody({.motion = Motion::Free, .colliders = {Collider::Circle(0.25f)}, .isTrigger = true}),
      contactCallback(std::move(onContact)) {
    Add<SpriteRenderer>("skierSpriteRenderer", Sprite("arcade/skier"), layers::itemOverlays);
}

void MiniGame4Skier::StandAtTop() {
    SetRotation(180);
    JumpTo(initPos);
    SetActive(true);
    skierMoveSpeed = skierMinMoveSpeed;
}

void MiniGame4Skier::Ski(float targetX) {
    // Keeps x and only resets the height. It comes first so that the height below is measured from
    // the new place.
    if (Position().y - skierMinY <= skierMoveTolerance)
        JumpTo({Position().x, initPos.y});

    const float height = Position().y - skierMinY;
    const float reach = MiniGame::SeenReach(skierHorizRangeDelta, skierHalfWidth);
    targetX = std::clamp(targetX, -reach, reach);
    // Going no further sideways than down is what limits the angle: at (0, 0) the height is 6, so
    // a pointer at x 8 gives the target (6, -6).
    const Vec2 target{std::clamp(targetX, Position().x - height, Position().x + height), skierMinY};
    SetPosition(MoveTowards(Position(), target, skierMoveSpeed * Time::fixedStep));
    MiniGame::TurnToward(*this, target, skierTurnSpeed);

    // At 2 percent a step, it takes 111 steps to climb from 0.5 to 4.5.
    if (skierMoveSpeed < skierMinMoveSpeed)
        skierMoveSpeed = skierMinMoveSpeed;
    else
        skierMoveSpeed = skierMoveSpeed < skierMaxMoveSpeed ? skierMoveSpeed * skierAccelFactor : skierMaxMoveSpeed;
}

// Full speed 4.5 falls to 0.9. From 0.5 it falls to 0.1, below the minimum; the next Ski still
// moves at that speed and only then raises it to 0.5.
void MiniGame4Skier::HitTree() {
    skierMoveSpeed *= skierTreeDamperFactor;
}

} // namespace flonk
