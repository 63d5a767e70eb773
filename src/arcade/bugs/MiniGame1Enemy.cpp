/*
 * Steers a bug through its actions, one fixed step at a time: swerve in, seek the prize, acquire
 * it and escape, or shake and escape after a hit. Begin switches the action and clears its end
 * time, and StartTimer sets that time in the action's first step, so a timed action needs both.
 * The game is told when the bug is gone for good, and it then destroys the bug.
 */
#include "arcade/bugs/MiniGame1Enemy.h"

#include "arcade/bugs/MiniGame1.h"
#include "arcade/bugs/MiniGame1CellItem.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr float turnSpeed = 10;
constexpr float moveSpeed = 7;
constexpr float moveTolerance = 0.01f;
constexpr float distractTimeDelta = 1.5f;
constexpr float acquireTimeDelta = 0.3f;
constexpr float shakeTimeDelta = 0.2f;
constexpr float shakeAngle = 30;
constexpr float shakeSpeedFactor = 50;
constexpr float distractBezierMinDelta = 5;
constexpr float distractBezierMaxDelta = 7;

// Just beyond the left or the right edge, `spread` half-heights above or below `middle`.
Vec2 RandomPointOffScreen(float middle, float spread) {
    const float x = (Camera::Main().View().Width() / 2 + 0.5f) * Random::Sign();
    return {x, (middle + spread * Random::Sign()) * MiniGame::viewHalfHeight};
}

// Swings out to the sides twice, and ends three quarters of the way.
MathPathBezierCubic SwervingPath(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // Each call draws its own side and a reach of 5 to 7, so the path may bend to one side or make
    // an S.
    const auto swerve = [&] {
        const float reach = Random::Float(distractBezierMinDelta, distractBezierMaxDelta);
        return Normalized(Rotated(way, 90)) * (reach * Random::Sign());
    };
    return {from, from + way * 0.25f + swerve(), from + way * 0.5f + swerve(), from + way * 0.75f};
}

} // namespace

MiniGame1Enemy::MiniGame1Enemy(Ref<MiniGame1CellItem> prize, Ref<MiniGame1> game)
    : PhysicsBody({.motion = Motion::Steered, .colliders = {Collider::Circle(0.62f)}}), cellItem(prize), miniGame(game),
      targetPos(prize->Position()) {
    spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/bugopen"), layers::items);
    // -0.1 plus or minus 0.6 puts the start at 0.5 or -0.7 of the half-height.
    SetPosition(RandomPointOffScreen(-0.1f, 0.6f));
    path = SwervingPath(Position(), targetPos);
    endPos = RandomPointOffScreen(0, 0.9f);
}

// Drops whatever action was under way. Shake leads to Escape, so a bug that has been hit never
// goes back for a prize.
void MiniGame1Enemy::ClearCellItem() {
    LetGo();
    spriteRenderer->sprite = Sprite("arcade/bugclosed");
    Begin(Action::Shake);
}

// Gives the prize to the bug's own parent, so that it isn't destroyed with the bug. Does nothing
// when there is no prize.
void MiniGame1Enemy::LetGo() {
    if (cellItem)
        std::exchange(cellItem, {})->SetParent(Parent());
}

void MiniGame1Enemy::Begin(Action next) {
    action = next;
    // Without this, StartTimer would keep the last action's end time, and the new action would be
    // over at once.
    actionEndTime = 0;
}

// True in an action's first step.
bool MiniGame1Enemy::StartTimer(float seconds) {
    if (actionEndTime != 0)
        return false;
    actionEndTime = Time::Now() + seconds;
    return true;
}

// False when it is there already.
bool MiniGame1Enemy::StepToward(Vec2 point) {
    const Vec2 gap = point - Position();
    if (std::abs(gap.x) <= moveTolerance && std::abs(gap.y) <= moveTolerance)
        return false;
    MiniGame::TurnToward(*this, point, turnSpeed);
    SetPosition(MoveTowards(Position(), point, moveSpeed * Time::fixedStep));
    return true;
}

void MiniGame1Enemy::OnFixedStep() {
    if (miniGame->IsEndLevelInProgress()) {
        // Must come before the escape, which would otherwise strike the prize from the game's list
        // and take it away with the bug.
        LetGo();
        return miniGame->EnemyEscape(this);
    }

    const double now = Time::Now();
    switch (action) {
    case Action::Distract:
        StartTimer(distractTimeDelta);
        // Heads for a point that runs along the path: with 0.6 of the 1.5 seconds left, it is at 1
        // - 0.6 / 1.5 = 0.6 of the way. The bug follows at its own speed and may lag behind.
        if (!Time::Reaches(now, actionEndTime))
            StepToward(path.GetPoint(1 - static_cast<float>(actionEndTime - now) / distractTimeDelta, true));
        else
            Begin(Action::Seek);
        break;
    case Action::Seek:
        if (!StepToward(targetPos)) {
            Begin(Action::Acquire);
            miniGame->PlaySoundEnemyGrab();
        }
        break;
    case Action::Acquire:
        // The prize rides along from the first step, and the rest of the time goes into turning to
        // the exit. There is a prize here, because a hit that empties cellItem also changes the
        // action to Shake.
        if (StartTimer(acquireTimeDelta))
            cellItem->SetParent(this);
        else if (!Time::Reaches(now, actionEndTime))
            MiniGame::TurnToward(*this, endPos, turnSpeed);
        else
            Begin(Action::Escape);
        break;
    case Action::Shake:
        // Collisions stay off from here on, so the fleeing bug stops no more shots.
        if (StartTimer(shakeTimeDelta))
            SetColliding(false);
        else if (!Time::Reaches(now, actionEndTime))
            Rotate(static_cast<float>(std::sin(now * shakeSpeedFactor)) * shakeAngle);
        else
            Begin(Action::Escape);
        break;
    case Action::Escape:
        if (!StepToward(endPos))
            miniGame->EnemyEscape(this);
        break;
    }
}

} // namespace flonk
