/*
 * Makes the falling marbles and rocks, which share a round, bouncy body and differ in size, weight
 * and spin. Each piece compares its velocity from one fixed step to the next to hear its own
 * bounces, and plays the click through the game. A marble also tells the game when it touches a
 * trigger, so that its prize can fall again.
 */
#include "arcade/marbles/MiniGame2Piece.h"

#include <map>

#include "arcade/marbles/MiniGame2.h"
#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "foundation/SortingLayers.h"
#include "hub/themes/ItemThemeManager.h"

namespace flonk {
namespace {

constexpr float soundThreshholdV = 1.5f;

// Looked up with at(), which throws on a missing name, so a prize added to the pool needs a color
// here too.
const std::map<std::string, std::string> prizeColorNameMap{
    {"arcadetoken", "green"}, {"itemzap", "green"}, {"shuffle", "yellow"}, {"swap", "yellow"},
    {"hzap", "blue"},         {"vzap", "blue"},     {"azap", "orange"},    {"extralife", "orange"},
    {"hvzap", "purple"},      {"dzap", "purple"},   {"szap", "red"},       {"bonusmoves5", "red"}};

// The product is negative only if the direction flipped. From -6 to 2 is a bounce; from -6 to 1 is
// too slow to click, and coming to a stop gives 0, which is silent as well.
bool Bounced(float before, float now) {
    return before * now < 0 && std::abs(now) > soundThreshholdV;
}

} // namespace

MiniGame2Piece::MiniGame2Piece(Ref<MiniGame2> game, const Build& build)
    : PhysicsBody({.motion = Motion::Free,
                   .colliders = {Collider::Circle(build.radius)},
                   .mass = build.mass,
                   .gravityScale = 1,
                   .restitution = 0.35f,
                   .friction = 0.4f}),
      miniGame(game), initialTorque(Random::Float(build.initialTorqueMin, build.initialTorqueMax)) {}

void MiniGame2Piece::OnCreate() {
    PhysicsBody::OnCreate();
    // The constructor drew only the strength; the sign makes the piece spin either way.
    Twist(initialTorque * Random::Sign());
}

void MiniGame2Piece::OnFixedStep() {
    const Vec2 velocity = Velocity();
    if (Bounced(lastVelocity.x, velocity.x) || Bounced(lastVelocity.y, velocity.y))
        miniGame->PlaySound("itemClick");
    // Stored after the comparison, which needs the velocity of the step before.
    lastVelocity = velocity;
}

MiniGame2Marble::MiniGame2Marble(Ref<MiniGame2> game, std::string prize)
    : MiniGame2Piece(game, {.radius = 0.5f, .mass = 1, .initialTorqueMin = 5, .initialTorqueMax = 15}),
      prizeName(std::move(prize)) {
    // Reads the member prizeName, as the parameter has been moved from by now.
    Add<SpriteRenderer>("marbleSpriteRenderer", Sprite("arcade/marble"), layers::items)->color =
        ItemThemeManager::GetColorClassFromString(prizeColorNameMap.at(prizeName));
    prizeSpriteRenderer = Add<SpriteRenderer>("prizeSpriteRenderer", Sprite(), layers::items);
    ShowPrize(*prizeSpriteRenderer, prizeName, 0.68f);
}

// Turned back as far as the marble turned in this step, the prize is drawn upright between steps too.
void MiniGame2Marble::OnPhysicsMoved() {
    prizeSpriteRenderer->SetWorldRotation(0);
}

void MiniGame2Marble::OnContact(Ref<PhysicsBody> other) {
    // The bucket, the rocks and other marbles are solid, so touching them does nothing here. The
    // sweeper bar below the field is a trigger.
    if (other->IsTrigger())
        miniGame->MarbleTrigger(this);
}

MiniGame2Rock::MiniGame2Rock(Ref<MiniGame2> game)
    : MiniGame2Piece(game, {.radius = 0.7f, .mass = 10, .initialTorqueMin = 200, .initialTorqueMax = 400}) {
    const auto spriteRenderer = Add<SpriteRenderer>("spriteRenderer", Sprite("arcade/rock"), layers::items);
    // Half of the rocks keep the plain picture and the others take one of the alternates. The flip
    // is drawn separately.
    if (Random::Chance(0.5f))
        spriteRenderer->sprite = Random::Pick(SpriteSeries("arcade/rockalt", 2));
    spriteRenderer->flipX = Random::Chance(0.5f);
}

} // namespace flonk
