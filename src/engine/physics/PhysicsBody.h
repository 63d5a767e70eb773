#pragma once

#include "engine/scene/Node.h"

class b2Body;

namespace flonk {

class PhysicsWorld;

// A circle, or a box, in the body's own space.
struct Collider {
    static Collider Circle(float radius) { return {.radius = radius}; }
    static Collider Box(Vec2 size, Vec2 center = {}, float degrees = 0) { return {0, size, center, degrees}; }

    float radius = 0;
    Vec2 size;
    Vec2 center;
    float degrees = 0;
};

enum class Motion {
    Fixed,   // stays where it is put
    Steered, // moved by the game, and pushes free bodies along
    Free,    // moved by forces; the game may still put it somewhere, which hits nothing on the way
};

struct BodySpec {
    Motion motion = Motion::Fixed;
    std::vector<Collider> colliders;
    bool isTrigger = false; // reports what enters it, and stops nothing
    float mass = 1;
    float gravityScale = 0;
    float restitution = 0;
    float friction = 0;
};

// A node that takes part in the physics while it is shown. Each fixed step runs the nodes, then the physics, and
// then tells both sides of each new contact, even one that has been destroyed meanwhile. Two bodies only meet when
// one of them is free.
class PhysicsBody : public Node {
public:
    explicit PhysicsBody(BodySpec spec) : spec(std::move(spec)) {}

    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnContact(Ref<PhysicsBody> /* other */) {}

    bool IsTrigger() const { return spec.isTrigger; }
    void SetColliding(bool on) { colliding = on; }

    // Puts the body somewhere without sweeping anything along.
    void JumpTo(Vec2 position);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    // A force or a torque that lasts one fixed step, and changes the velocity at once.
    void Push(Vec2 force);
    void Twist(float torque);

protected:
    // After the physics has moved a free body, in the same fixed step.
    virtual void OnPhysicsMoved() {}

private:
    friend class PhysicsWorld;

    void AddFixtures();
    void BeforePhysics();
    void AfterPhysics();

    BodySpec spec;
    Ref<PhysicsWorld> world;
    b2Body* body = nullptr;
    Vec2 lastPosition;
    bool colliding = true;
    bool jumped = true;
};

} // namespace flonk
