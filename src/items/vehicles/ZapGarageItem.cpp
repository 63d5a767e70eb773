/*
 * Keeps four doors, their open flags and their shutter animations in step. A car asks
 * CanParkZapCar and then calls ParkZapCar, which scores and starts the shutter on the car's side;
 * SubclassUpdate moves it on from there. A caboose turn swings the body picture first and moves
 * the flags when it ends. UpdateDoorSprites has to follow a change to isDoorOpen or to an
 * animTime, because door visibility depends on both.
 */
#include "items/vehicles/ZapGarageItem.h"

#include "board/Board.h"
#include "engine/scene/Time.h"
#include "hub/GameManager.h"
#include "items/shared/RotationMarker.h"

namespace flonk {
namespace {

constexpr unsigned parkScoreValue = 5000;
constexpr int animFrameCount = 12;
constexpr float animBaseDeltaTime = 0.04f;
constexpr int roofOrder = 10; // above a car that rolls in

} // namespace

ZapGarageItem::ZapGarageItem() : Configurable("zapgarage") {
    backgroundSpriteRenderer = AddPicture("backgroundSpriteRenderer", "items/zapgarage/glow", 0);
    baseSpriteRenderer = AddPicture("baseSpriteRenderer", "items/zapgarage/body", roofOrder);
    for (const Side side : allSides) {
        Doorway& doorway = doorways[side];
        doorway.door = AddPicture("doorSpriteRenderer", "", roofOrder + 1, baseSpriteRenderer);
        doorway.door->SetRotation(AngleFromBottom(side));
        doorway.anim = AddPicture("animSpriteRenderer", "", roofOrder + 2, doorway.door);
    }
    AddPicture("sign", "items/zapgarage/sign", roofOrder + 3);
    rotationMarker = Add<RotationMarker>("rotationMarker");
    backgroundSpriteRenderer->SetActive(false);
    UpdateDoorSprites();
}

void ZapGarageItem::UpdateConfig(const ExtraSpec& spec) {
    // The flags go clockwise from the top, unlike the spec's own order of top, bottom, left,
    // right, which GetConfig follows.
    isDoorOpen = {{spec.doorTop, spec.doorRight, spec.doorBottom, spec.doorLeft}};
    cabooseRotation = spec.cabooseRotation;
    UpdateDoorSprites();
    rotationMarker->Show(cabooseRotation);
}

ZapGarageItemExtraSpec ZapGarageItem::GetConfig() const {
    return {GetDoorTop(), GetDoorBottom(), GetDoorLeft(), GetDoorRight(), cabooseRotation};
}

bool ZapGarageItem::CanParkZapCar(int carCol, int carRow) const {
    // The side is the garage's own: a car in the cell to its left needs the left door open. A cell
    // that faces no side gives no value and is refused.
    const std::optional<Side> side = SideFacing(GetCell(), {carCol, carRow});
    return side && isDoorOpen[*side];
}

void ZapGarageItem::ParkZapCar(int carCol, int carRow) {
    // Also guards the dereference below, which needs a side.
    if (!CanParkZapCar(carCol, carRow))
        return Log("ZapGarage.ParkZapCar {}, {} called with invalid car {}, {}", col, row, carCol, carRow);
    board->IncScore(parkScoreValue);
    board->PlaySoundZapGarageItem();
    PlayBulgeAnimation();
    board->IncItemZapCount(this);

    // A second car through a door still in motion scores as usual but does not restart its
    // shutter.
    if (Doorway& doorway = doorways[*SideFacing(GetCell(), {carCol, carRow})]; doorway.animTime == 0) {
        backgroundSpriteRenderer->SetActive(true);
        ShowAnimFrame(doorway, 0);
    }
}

// The frame after the last ends the animation.
void ZapGarageItem::ShowAnimFrame(Doorway& doorway, int frame) {
    // Frames 0 to 11 are shown and 12 ends the animation, so at speed 1 it lasts 12 * 0.04 = 0.48,
    // and at speed 2 half that.
    const bool isOver = frame == animFrameCount;
    doorway.animFrame = frame;
    doorway.animTime = isOver ? 0 : Time::Real() + animBaseDeltaTime / GameManager::GetSpeed();
    doorway.anim->sprite = isOver ? Sprite() : Sprite(fmt::format("items/zapgarage/parking{}", frame));
    UpdateDoorSprites();
}

void ZapGarageItem::UpdateDoorSprites() {
    for (const Side side : allSides) {
        const bool isAnimating = doorways[side].animTime != 0;
        doorways[side].door->sprite = Sprite(isDoorOpen[side] ? "items/zapgarage/open" : "items/zapgarage/shut");
        // An open door is hidden at rest. It must be active during the animation because the
        // shutter picture hangs from it.
        doorways[side].door->SetActive(isAnimating || !isDoorOpen[side]);
    }
}

// The glow goes out on a step in which a door finishes and none moves on, even if another door is still between
// two frames.
void ZapGarageItem::SubclassUpdate() {
    bool anyFinished = false, anyAdvanced = false;
    for (Doorway& doorway : doorways.values) {
        if (doorway.animTime == 0 || !Time::IsRealReached(doorway.animTime))
            continue;
        ShowAnimFrame(doorway, doorway.animFrame + 1);
        (doorway.animTime == 0 ? anyFinished : anyAdvanced) = true;
    }
    if (anyFinished && !anyAdvanced)
        backgroundSpriteRenderer->SetActive(false);
    turner.Update();
}

// The body looks the same from every side, so it can snap back unseen once its doors have moved over.
void ZapGarageItem::SafetyWrappedCaboose(VoidDelegate done) {
    const float degrees = DrawQuarterTurn(cabooseRotation);
    turner.TurnTo(baseSpriteRenderer, degrees, [this, degrees, done] {
        // Until the turn ends, cars are still judged by the old sides. The flags then take over
        // the angle, so the body must return to 0 or the doors would appear turned twice.
        isDoorOpen.Turn(degrees);
        baseSpriteRenderer->SetRotation(0);
        UpdateDoorSprites();
        done();
    });
}

std::vector<ZapGarageItem::ExtraSpec> ZapGarageItem::GetLookSettings() {
    return {{true, true, true, true}, {.doorTop = true},   {.doorBottom = true},
            {.doorLeft = true},       {.doorRight = true}, {}};
}

} // namespace flonk
