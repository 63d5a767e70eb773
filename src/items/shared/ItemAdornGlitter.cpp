/*
 * A glitter overlay that draws its picture, mirroring, angle and pulse factor at random when made,
 * and fades between white and grey at each fixed step unless the game is paused. Clone has the
 * board make a new one and then copies the look across.
 */
#include "items/shared/ItemAdornGlitter.h"

#include "board/Board.h"
#include "engine/base/Random.h"
#include "foundation/SortingLayers.h"
#include "hub/GameManager.h"
#include "items/shared/Pulse.h"

namespace flonk {
namespace {

constexpr int glitterOrder = 100; // above the overlays of any kind
constexpr float minPulseFactor = 0.8f;
constexpr float maxPulseFactor = 1;
constexpr Color dimColor = Color::Gray(0.6f);

} // namespace

ItemAdornGlitter::ItemAdornGlitter() : SpriteRenderer({}, layers::itemOverlays, glitterOrder) {
    sprite = Sprite(Random::Chance(0.5f) ? "items/glitter1" : "items/glitter2");
    flipX = Random::Chance(0.5f);
    SetRotation(Random::Float(0, 359));
    // Each glitter has its own factor, so neighbours need not pulse alike.
    pulseFactor = Random::Float(minPulseFactor, maxPulseFactor);
}

Ref<ItemAdornGlitter> ItemAdornGlitter::Clone(Board& board, int col, int row) const {
    // The new glitter has made random draws of its own, so each must be overwritten, and a random
    // field added later has to be copied here too.
    const Ref<ItemAdornGlitter> clone = board.CreateItemAdornGlitter(col, row);
    clone->sprite = sprite;
    clone->flipX = flipX;
    clone->color = color;
    clone->pulseFactor = pulseFactor;
    clone->SetRotation(Rotation());
    return clone;
}

void ItemAdornGlitter::OnFixedStep() {
    if (!GameManager::IsGamePaused())
        color = Lerp(Color::White(), dimColor, Pulse(pulseFactor));
}

} // namespace flonk
