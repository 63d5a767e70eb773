#pragma once

#include "engine/physics/PhysicsBody.h"

namespace flonk {

// Runs down the slope again and again, gathering speed, and reports what it runs into.
class MiniGame4Skier : public PhysicsBody {
public:
    // The top of the run, where each play starts: low enough that the whole skier is in sight.
    static constexpr Vec2 initPos{0, 5.2f};

    explicit MiniGame4Skier(Callback<Ref<PhysicsBody>> contactCallback);

    void StandAtTop();

    // One fixed step toward this x at the foot of the slope, never more than 45 degrees off straight down.
    void Ski(float targetX);
    void HitTree();

    void OnContact(Ref<PhysicsBody> other) override { contactCallback(other); }

private:
    Callback<Ref<PhysicsBody>> contactCallback;
    float skierMoveSpeed = 0;
};

} // namespace flonk
