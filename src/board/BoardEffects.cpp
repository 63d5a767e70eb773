/*
 * Builds item masks and moves nodes toward far random points. No flight state is kept here, so the
 * caller holds the target between steps.
 */
#include "board/BoardEffects.h"

#include "board/Board.h"
#include "board/Spot.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteMask.h"
#include "engine/scene/Time.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"

namespace flonk {
namespace {

constexpr float explodeSpeedFactor = 100;

float PickFarCoordinate() {
    // The size runs from 100 to 200 and the sign is drawn apart, keeping both coordinates well
    // away from zero: 0.75 gives 150 or -150.
    const float distance = Random::Float(0.5f, 1) * 200;
    return Random::Int(0, 2) == 1 ? distance : -distance;
}

} // namespace

Ref<Node> AddItemMask(Node& parent, std::string name) {
    return parent.Add<SpriteMask>(
        std::move(name), Vec2{1, 1},
        std::vector{layers::items, layers::itemOverlays, layers::zapCombineItems, layers::zapCombineItemOverlays});
}

bool IsOutOfPlay(const Board& board, Cell cell) {
    const Ref<Spot> spot = board.GetSpot(cell);
    return !spot || spot->IsBlocker();
}

Vec2 PickExplodeTarget() {
    return {PickFarCoordinate(), PickFarCoordinate()};
}

void FlyTowardExplodeTarget(Node& node, Vec2 target) {
    // A higher speed value shortens the step: at 2, a node covers 50 units per second of fixed
    // time.
    const float step = explodeSpeedFactor / GameManager::GetSpeed() * Time::fixedStep;
    node.SetPosition(MoveTowards(node.Position(), target, step));
}

} // namespace flonk
