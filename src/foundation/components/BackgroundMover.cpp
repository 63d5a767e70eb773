#include "foundation/components/BackgroundMover.h"

#include "engine/base/Random.h"
#include "engine/scene/Time.h"

namespace flonk {

namespace {

float Bounced(float step, float position, float min, float max) {
    const bool isAtEdge = step < 0 ? position < min + step : position > max - step;
    return isAtEdge ? -step : step;
}

} // namespace

void BackgroundMover::OnFixedStep() {
    if (!Time::IsReached(moveTime))
        return;
    moveTime = Time::Now() + moveDeltaTime;
    Drift();
    Turn();
}

void BackgroundMover::Drift() {
    const Vec2 position = Parent()->Position();
    moveDx = Bounced(moveDx, position.x, minX, maxX);
    moveDy = Bounced(moveDy, position.y, minY, maxY);
    Parent()->SetPosition(position + Vec2{moveDx, moveDy});
}

void BackgroundMover::Turn() {
    if (Time::IsReached(rotateFlipTime)) {
        rotateFlipTime = Time::Now() + Random::Float(rotateFlipMinTime, rotateFlipMaxTime);
        rotateDz = -rotateDz;
    }
    angle += rotateDz;
    Parent()->SetRotation(angle);
}

} // namespace flonk
