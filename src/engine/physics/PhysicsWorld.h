#pragma once

#include <box2d/box2d.h>

#include "engine/scene/Node.h"

namespace flonk {

class PhysicsBody;

// The physics of one scene, made when its first body is. Private to this folder.
class PhysicsWorld : public Node, private b2ContactListener {
public:
    PhysicsWorld();
    static Ref<PhysicsWorld> OfScene();

    b2Body* CreateBody(Ref<PhysicsBody> owner, b2BodyDef definition);
    void DestroyBody(b2Body* body) { world.DestroyBody(body); }

private:
    void Step();
    void BeginContact(b2Contact* contact) override;

    b2World world{{0, -9.81f}};
    std::vector<Ref<PhysicsBody>> bodies;
    std::vector<std::pair<Ref<PhysicsBody>, Ref<PhysicsBody>>> contacts;
};

} // namespace flonk
