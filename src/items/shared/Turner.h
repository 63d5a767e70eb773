#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "items/shared/HeldCallback.h"

namespace flonk {

// Which way a `cabooseRotation` setting turns a piece this time, in degrees: 90 for "ccw", 0 for none, either way for
// "random", and -90 for "cw" and anything else.
float DrawQuarterTurn(const std::string& cabooseRotation);

// Swings one part of an item to an angle, the short way round: quickly at first, and with a snap at the end. It is a
// field of the item, which calls Update in every fixed step. The callback also runs if the item is destroyed.
class Turner {
public:
    // The share of the remaining angle that a second would cover, at game speed 0 and for each unit of speed.
    struct Rate {
        float base;
        float perGameSpeed;
    };
    static constexpr Rate deviceRate{3, 6};
    static constexpr Rate vehicleRate{4.5f, 13.5f};

    explicit Turner(Item& owner, Rate rate = deviceRate) : rate(rate), turnCallback(owner) {}

    void TurnTo(Ref<Node> part, float degrees, VoidDelegate done);
    bool IsTurning() const { return turnCallback.IsHeld(); }

    // Hands on the callback of the turn under way, which then stops where it is.
    [[nodiscard]] VoidDelegate Interrupt() { return turnCallback.Take(); }
    void Update();

private:
    Rate rate;
    HeldCallback turnCallback;
    Ref<Node> turningPart;
    float targetRotation = 0;
};

} // namespace flonk
