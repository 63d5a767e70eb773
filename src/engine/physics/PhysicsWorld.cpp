/*
 * Runs the scene's Box2D simulation, one Step for each fixed step of the scene. Bodies join
 * through CreateBody; a step lets them prepare, advances the world and lets them take up the
 * result. BeginContact only records pairs while Box2D is stepping, and Step hands them out at the
 * end.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Guarded.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace flonk {

PhysicsWorld::PhysicsWorld() {
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    Scene::Current().afterFixedStep.Add({this, &PhysicsWorld::Step});
}

Ref<PhysicsWorld> PhysicsWorld::OfScene() {
    static Ref<PhysicsWorld> current;
    if (!current)
        current = Scene::Current().Root().Add<PhysicsWorld>("physics");
    return current;
}

b2Body* PhysicsWorld::CreateBody(Ref<PhysicsBody> owner, b2BodyDef definition) {
    bodies.push_back(owner);
    // BeginContact casts this address back to a PhysicsBody, so it must be stored as exactly that
    // type.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(owner.Get());
    return world.CreateBody(&definition);
}

void PhysicsWorld::Step() {
    constexpr int velocityIterations = 8, positionIterations = 3;

    // Null entries go first, because both loops below call through every entry that is left.
    std::erase(bodies, nullptr);
    for (const Ref<PhysicsBody>& body : bodies)
        body->BeforePhysics();
    world.Step(Time::fixedStep, velocityIterations, positionIterations);
    for (const Ref<PhysicsBody>& body : bodies)
        body->AfterPhysics();

    // The list is emptied before the first handler runs, so nothing a handler causes can change
    // the sequence being walked.
    for (const auto& contact : std::exchange(contacts, {})) {
        Guarded("a contact", [&] { contact.first->OnContact(contact.second); });
        Guarded("a contact", [&] { contact.second->OnContact(contact.first); });
    }
}

// The world must not be changed in the middle of its step, so the handlers run after it.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    const auto owner = [](b2Fixture* fixture) {
        return reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
    };
    contacts.emplace_back(owner(contact->GetFixtureA()), owner(contact->GetFixtureB()));
}

} // namespace flonk
