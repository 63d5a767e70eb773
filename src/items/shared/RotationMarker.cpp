/*
 * Draws a round marker with an arrow on top of it, and picks the arrow's picture and mirroring
 * from the rotation setting.
 */
#include "items/shared/RotationMarker.h"

#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr int markerOrder = 24;

} // namespace

RotationMarker::RotationMarker(float diameter)
    : SpriteRenderer(Sprite("items/rotation/base"), layers::itemOverlays, markerOrder) {
    arrow = Add<SpriteRenderer>("arrow", Sprite(), layers::itemOverlays, markerOrder + 1);
    SetScale(diameter);
    // A diameter of 0.32 puts the centre at 0.34, 0.34, so the rim meets the cell's edges at 0.5.
    SetPosition(Vec2(0.5f - diameter / 2));
    SetActive(false);
}

void RotationMarker::Show(const std::string& cabooseRotation) {
    arrow->sprite = Sprite(cabooseRotation == "random" ? "items/rotation/either" : "items/rotation/clockwise");
    // Counter-clockwise has no picture of its own: it is the clockwise one mirrored.
    arrow->flipX = cabooseRotation.starts_with("ccw");
    SetActive(!cabooseRotation.empty());
}

} // namespace flonk
