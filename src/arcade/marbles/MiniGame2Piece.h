#pragma once

#include "engine/physics/PhysicsBody.h"

namespace flonk {

class MiniGame2;
class SpriteRenderer;

// Something that falls in marble catch, spinning, and clicks when it bounces.
class MiniGame2Piece : public PhysicsBody {
public:
    void OnCreate() override;
    void OnFixedStep() override;

protected:
    struct Build {
        float radius;
        float mass;
        float initialTorqueMin;
        float initialTorqueMax;
    };

    MiniGame2Piece(Ref<MiniGame2> miniGame, const Build& build);

    Ref<MiniGame2> miniGame;

private:
    float initialTorque;
    Vec2 lastVelocity;
};

// A prize in a glass marble. The marble tumbles, and the prize inside stays upright, so that a row zap never reads as a
// column zap. If it falls off the screen, the prize falls again later.
class MiniGame2Marble : public MiniGame2Piece {
public:
    MiniGame2Marble(Ref<MiniGame2> miniGame, std::string prizeName);

    const std::string& GetPrizeName() const { return prizeName; }
    Ref<SpriteRenderer> GetPrizeSpriteRenderer() const { return prizeSpriteRenderer; }
    void OnContact(Ref<PhysicsBody> other) override;

private:
    void OnPhysicsMoved() override;

    std::string prizeName;
    Ref<SpriteRenderer> prizeSpriteRenderer;
};

// Heavy enough to knock marbles out of the bucket, and takes up their room.
class MiniGame2Rock : public MiniGame2Piece {
public:
    explicit MiniGame2Rock(Ref<MiniGame2> miniGame);
};

} // namespace flonk
