#pragma once

#include "engine/physics/PhysicsBody.h"

namespace flonk {

class MiniGame3;

// The ball of brick pong. It keeps itself lively: neither too slow nor too fast, and never nearly level or upright.
class MiniGame3Ball : public PhysicsBody {
public:
    explicit MiniGame3Ball(Ref<MiniGame3> miniGame);

    void OnFixedStep() override;
    void OnContact(Ref<PhysicsBody> other) override;

private:
    Ref<MiniGame3> miniGame;
};

} // namespace flonk
