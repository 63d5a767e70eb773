#pragma once

#include "engine/physics/PhysicsBody.h"

namespace flonk {

// Lies outside the field, and destroys whatever enters it.
class MiniGameSweeperBar : public PhysicsBody {
public:
    explicit MiniGameSweeperBar(std::vector<Collider> bars)
        : PhysicsBody({.colliders = std::move(bars), .isTrigger = true}) {}

    void OnContact(Ref<PhysicsBody> other) override { other->Destroy(); }
};

} // namespace flonk
