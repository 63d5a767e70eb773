/*
 * Builds a brick with a randomly varied look and passes its contacts on to the game, which decides
 * whether the brick breaks.
 */
#include "arcade/pong/MiniGame3Brick.h"

#include "arcade/pong/MiniGame3.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "foundation/utils/HSVColor.h"

namespace flonk {
namespace {

// From green through blue to violet.
constexpr int brickMinHue = 135;
constexpr int brickMaxHue = 275;
constexpr int brickHueRange = 10;
constexpr float brickMinSat = 0.4f;
constexpr float brickMaxSat = 0.5f;
constexpr float brickVal = 0.8f;

} // namespace

// Meant to be drawn once per board and passed to every brick; a draw per brick would lose the
// common hue.
int MiniGame3Brick::DrawBrickBaseHue() {
    return Random::Int(brickMinHue, brickMaxHue);
}

MiniGame3Brick::MiniGame3Brick(Ref<MiniGame3> game, Cell pos, int brickBaseHue)
    : PhysicsBody({.colliders = {Collider::Box(size)}}), miniGame(game), boardPos(pos) {
    const auto spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/brick"), layers::items);
    // About half of the bricks swap the plain picture for one of two others, and the flips give
    // each picture four orientations.
    if (Random::Chance(0.5f))
        spriteRenderer->sprite = Random::Pick(SpriteSeries("arcade/brickalt", 2));
    spriteRenderer->flipX = Random::Chance(0.5f);
    spriteRenderer->flipY = Random::Chance(0.5f);

    // The base hue is widened by 10 degrees each way, so hues stay between 125 and 285. That lies
    // inside 0 to 360, and the division needs no wrapping.
    const int hue = Random::Int(brickBaseHue - brickHueRange, brickBaseHue + brickHueRange);
    spriteRenderer->color = HSVColor(hue / 360.0f, Random::Float(brickMinSat, brickMaxSat), brickVal).ToColor();
}

void MiniGame3Brick::OnContact(Ref<PhysicsBody> other) {
    miniGame->BrickTrigger(this, other);
}

} // namespace flonk
