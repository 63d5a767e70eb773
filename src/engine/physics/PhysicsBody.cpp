/*
 * Ties a node to a Box2D body and carries movement between them around each physics step. Before
 * the step the body receives what the game did to the node; after it, a free body's new place goes
 * back to the node. lastPosition and jumped tell the game's own moves from those of the physics.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace flonk {
namespace {

b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

float Area(const Collider& collider) {
    return collider.radius > 0 ? pi * collider.radius * collider.radius : collider.size.x * collider.size.y;
}

} // namespace

void PhysicsBody::OnCreate() {
    b2BodyDef definition;
    definition.type = spec.motion == Motion::Free      ? b2_dynamicBody
                      : spec.motion == Motion::Steered ? b2_kinematicBody
                                                       : b2_staticBody;
    definition.gravityScale = spec.gravityScale;
    definition.angularDamping = 0.05f;
    world = PhysicsWorld::OfScene();
    body = world->CreateBody(this, definition);
    AddFixtures();
}

void PhysicsBody::AddFixtures() {
    // Spreads the mass by area: mass 2 over areas 1 and 3 gives density 0.5, so the parts weigh
    // 0.5 and 1.5.
    float area = 0;
    for (const Collider& collider : spec.colliders)
        area += Area(collider);

    for (const Collider& collider : spec.colliders) {
        b2CircleShape circle;
        b2PolygonShape box;
        b2FixtureDef fixture;
        if (collider.radius > 0) {
            circle.m_radius = collider.radius;
            fixture.shape = &circle;
        } else {
            box.SetAsBox(collider.size.x / 2, collider.size.y / 2, ToBox2d(collider.center), Radians(collider.degrees));
            fixture.shape = &box;
        }
        fixture.density = spec.mass / area;
        fixture.friction = spec.friction;
        fixture.restitution = spec.restitution;
        fixture.isSensor = spec.isTrigger;
        // Box2D clones the shape, so the local shapes may end with this pass.
        body->CreateFixture(&fixture);
    }
}

void PhysicsBody::OnDestroy() {
    // The pointer is cleared before the world is called, so Velocity gives zero and SetVelocity
    // does nothing from then on.
    world->DestroyBody(std::exchange(body, nullptr));
}

void PhysicsBody::JumpTo(Vec2 position) {
    SetPosition(position);
    SkipInterpolation();
    jumped = true;
}

Vec2 PhysicsBody::Velocity() const {
    return body ? FromBox2d(body->GetLinearVelocity()) : Vec2{};
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    if (body)
        body->SetLinearVelocity(ToBox2d(velocity));
}

void PhysicsBody::Push(Vec2 force) {
    SetVelocity(Velocity() + force * Time::fixedStep / spec.mass);
}

void PhysicsBody::Twist(float torque) {
    if (body)
        body->ApplyAngularImpulse(torque * Time::fixedStep, true);
}

void PhysicsBody::BeforePhysics() {
    body->SetEnabled(colliding && IsShown());
    // A disabled body counts as jumped, so when it is enabled again it is placed rather than swept
    // there.
    jumped |= !body->IsEnabled();

    const Vec2 position = WorldPosition();
    // The velocity that covers the node's move in one step, which lets the body push others on its
    // way. After a jump it is zero.
    if (spec.motion == Motion::Steered)
        SetVelocity(jumped ? Vec2{} : (position - FromBox2d(body->GetPosition())) / Time::fixedStep);
    if (jumped || (spec.motion != Motion::Steered && position != lastPosition))
        body->SetTransform(ToBox2d(position), Radians(WorldRotation()));
    lastPosition = position;
    jumped = false;
}

void PhysicsBody::AfterPhysics() {
    if (spec.motion != Motion::Free || !body->IsEnabled())
        return;
    SetWorldPosition(FromBox2d(body->GetPosition()));
    if (body->GetAngularVelocity() != 0)
        SetWorldRotation(Degrees(body->GetAngle()));
    // Read back from the node, so that rounding in the conversion does not look like a move by the
    // game. Set before OnPhysicsMoved, so a move made there is noticed in the next step.
    lastPosition = WorldPosition();
    OnPhysicsMoved();
}

} // namespace flonk
