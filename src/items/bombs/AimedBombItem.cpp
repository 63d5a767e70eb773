/*
 * Keeps the direction of an aimed bomb as one angle, currAngle, which picture and blast both
 * follow. Aim turns the settings into a resting angle, CollectBlast passes on the directions from
 * GetCurrZapDirs, and SafetyWrappedCaboose turns the bomb by one step. Angles count clockwise
 * here, and the renderer gets them negated.
 */
#include "items/bombs/AimedBombItem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "items/shared/ItemHelpers.h"
#include "items/shared/RotationMarker.h"

namespace flonk {
namespace {

// Clockwise, as the compass counts.
int TurnStepOf(const std::string& cabooseRotation) {
    // A random rotation that nobody has settled is logged and then turns like cw45.
    if (cabooseRotation == "random")
        Log("SafetyWrappedCaboose found random rotation where no random should be");
    return cabooseRotation == "ccw90" ? -90 : cabooseRotation == "cw90" ? 90 : cabooseRotation == "ccw45" ? -45 : 45;
}

} // namespace

AimedBombItem::AimedBombItem(std::string flavor, std::string_view kindName, Reach reach, int defaultOffset)
    : PelletBombItem(std::move(flavor)), kindName(kindName), reach(reach), defaultOffset(defaultOffset),
      rotationMarker(Add<RotationMarker>("rotationMarker")) {}

void AimedBombItem::Aim(int newInitOffset, const std::string& newCabooseRotation) {
    initOffset = newInitOffset;
    cabooseRotation = newCabooseRotation;
    // Chance picks the turn once, here, so that a bomb in play keeps turning the same way.
    if (cabooseRotation == "random" && IsInPlay(*this))
        cabooseRotation = Random::Chance(0.5f) ? "cw45" : "ccw45";
    rotationMarker->Show(cabooseRotation);
    // Only multiples of 45 from 0 to 315 are taken as they are; 50 or -1 gives a random direction
    // in play and defaultOffset elsewhere.
    RestAt(IsValidOffset(initOffset) ? initOffset : IsInPlay(*this) ? 45 * Random::Int(0, 8) : defaultOffset);
}

void AimedBombItem::RestAt(int angle) {
    currAngle = angle;
    spriteRenderer->SetRotation(static_cast<float>(-angle));
    spriteRenderer->SkipInterpolation();
}

void AimedBombItem::SubclassClone(Item& clone) {
    PelletBombItem::SubclassClone(clone);
    dynamic_cast<AimedBombItem&>(clone).RestAt(currAngle);
}

void AimedBombItem::CollectBlast(MultiZapManager& blast, PreZapSpotCondDelegate condition) const {
    if (reach == Reach::Line)
        blast.PreZapLines(GetCurrZapDirs(), {}, condition);
    else
        blast.PreZapSpots(GetCurrZapDirs(), {}, condition);
}

void AimedBombItem::SafetyWrappedCaboose(VoidDelegate done) {
    // Adding 360 keeps the sum from going negative: from 0, ccw90 gives (0 - 90 + 360) % 360 =
    // 270.
    const int targetAngle = (currAngle + TurnStepOf(cabooseRotation) + 360) % 360;
    turner.TurnTo(spriteRenderer, static_cast<float>(-targetAngle), [this, targetAngle, done] {
        currAngle = targetAngle;
        done();
    });
}

void AimedBombItem::SubclassUpdate() {
    PelletBombItem::SubclassUpdate();
    turner.Update();
}

} // namespace flonk
