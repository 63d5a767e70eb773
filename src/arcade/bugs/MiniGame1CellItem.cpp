/*
 * Shows a prize in its cell and, once told to return, turns it upright and moves it home over the
 * fixed steps.
 */
#include "arcade/bugs/MiniGame1CellItem.h"

#include "arcade/frame/MiniGamePrizes.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"

namespace flonk {
namespace {

constexpr float moveSpeed = 4;
constexpr float turnSpeed = 4;

} // namespace

MiniGame1CellItem::MiniGame1CellItem(std::string prize, Vec2 base)
    : SpriteRenderer({}, layers::itemOverlays), prizeName(std::move(prize)), basePos(base) {
    ShowPrize(*this, prizeName, 0.8f);
    SetPosition(basePos);
}

void MiniGame1CellItem::OnFixedStep() {
    if (!returnToBase)
        return;
    // Turns by a share of the angle left, so it slows near upright, while the move keeps a steady
    // speed.
    Rotate(DeltaAngle(Rotation(), 0) * turnSpeed * Time::fixedStep);
    SetPosition(MoveTowards(Position(), basePos, moveSpeed * Time::fixedStep));
}

} // namespace flonk
