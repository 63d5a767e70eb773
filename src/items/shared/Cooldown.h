#pragma once

#include "engine/scene/Time.h"
#include "hub/GameManager.h"

namespace flonk {

// The rest that a device needs after a shot. Quick shots tire it, so that two devices cannot keep each other firing.
class Cooldown {
public:
    bool IsCooling() const { return !Time::IsReached(endTime); }

    void Start() {
        const bool isRested = endTime == 0 || Time::HasPassed(endTime, resetTime);
        deltaTime = isRested ? baseDeltaTime : deltaTime * fatigueFactor;
        endTime = Time::Now() + deltaTime / GameManager::GetSpeed();
    }

private:
    static constexpr float baseDeltaTime = 0.5f;
    static constexpr float resetTime = 3;
    static constexpr float fatigueFactor = 1.4f;

    double endTime = 0;
    float deltaTime = baseDeltaTime;
};

} // namespace flonk
