#pragma once

#include "engine/base/Color.h"
#include "engine/physics/PhysicsBody.h"

namespace flonk {

class MiniGame1;
class SpriteRenderer;

// A flickering shot of the zapper, spent by the first thing that it touches.
class MiniGame1ZapperShot : public PhysicsBody {
public:
    MiniGame1ZapperShot(Ref<MiniGame1> miniGame, const std::string& colorString);

    void OnFixedStep() override;
    void OnContact(Ref<PhysicsBody> other) override;

private:
    Ref<MiniGame1> miniGame;
    Ref<SpriteRenderer> spriteRenderer;
    Color color;
};

} // namespace flonk
