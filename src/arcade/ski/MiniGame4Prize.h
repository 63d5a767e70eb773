#pragma once

#include "engine/physics/PhysicsBody.h"

namespace flonk {

class SpriteRenderer;

// A covered marker on the slope: a prize or, with an empty name, a decoy.
class MiniGame4Prize : public PhysicsBody {
public:
    explicit MiniGame4Prize(std::string prizeName);

    const std::string& GetPrizeName() const { return prizeName; }
    void Uncover();

private:
    Ref<SpriteRenderer> prizeSpriteRenderer;
    std::string prizeName;
};

} // namespace flonk
