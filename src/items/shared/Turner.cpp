/*
 * Turns a part by a share of the remaining angle in each Update, then snaps it and releases the
 * callback. The held callback doubles as the sign that a turn is under way, so taking it out ends
 * the turn.
 */
#include "items/shared/Turner.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

constexpr float turnTolerance = 4; // degrees

} // namespace

float DrawQuarterTurn(const std::string& cabooseRotation) {
    if (cabooseRotation.empty())
        return 0;
    const bool counterClockwise = cabooseRotation == "random" ? Random::Chance(0.5f) : cabooseRotation == "ccw";
    return counterClockwise ? 90 : -90;
}

void Turner::TurnTo(Ref<Node> part, float degrees, VoidDelegate done) {
    turningPart = std::move(part);
    targetRotation = degrees;
    turnCallback.Hold(std::move(done));
}

void Turner::Update() {
    if (!IsTurning())
        return;
    const float remaining = DeltaAngle(turningPart->Rotation(), targetRotation);
    if (std::abs(remaining) > turnTolerance) {
        // The step shrinks with the angle left, so without the tolerance the part would creep
        // toward its target.
        turningPart->Rotate(remaining * (rate.base + GameManager::GetSpeed() * rate.perGameSpeed) * Time::fixedStep);
        return;
    }
    turningPart->SetRotation(targetRotation);
    turningPart->SkipInterpolation();
    // Comes last, so that the callback finds the part at its final angle.
    turnCallback.Release();
}

} // namespace flonk
